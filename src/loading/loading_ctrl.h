#pragma once

#include <deque>
#include <memory>

#include "engine/core/singleton.h"

namespace pomari::loading {

class BaseLoadCtrl;

/// The queue of scene changes. It covers the screen, with a transition or the loading scene, and then begins an item.
class LoadingCtrl : public Singleton<LoadingCtrl> {
public:
    void AddScene(std::shared_ptr<BaseLoadCtrl> scene) { sceneQueue.push_back(std::move(scene)); }
    /// Empties the queue. The current item goes on.
    void RemoveScene() { sceneQueue.clear(); }
    bool HaveScene() const { return !sceneQueue.empty(); }
    /// The item taken last, also after it has finished. Null before the first and after `Abandon`.
    const std::shared_ptr<BaseLoadCtrl>& GetCurrent() const { return currentItem; }

    /// Cancels a load that is under way, takes the next item (or else the current one again) and covers the screen.
    void GoLoading();
    /// Empties the queue and loads this item.
    void GoLoadingOnly(std::shared_ptr<BaseLoadCtrl> scene);
    /// Begins the current item.
    void LoadScene();
    /// Cancels the load and leaves by the item's `ActionBack`, or without one for the level list.
    void GoBack();
    /// Cancels the load, forgets the item, empties the queue and releases what the lessons loaded, for a way out that
    /// leads elsewhere than the item's own.
    void Abandon();

    /// From `GoLoading` until the item's scene is up or the user has gone back.
    bool IsLoading = false;

private:
    /// Makes the item current.
    void Replace(std::shared_ptr<BaseLoadCtrl> item);

    std::deque<std::shared_ptr<BaseLoadCtrl>> sceneQueue;
    std::shared_ptr<BaseLoadCtrl> currentItem;
};

}  // namespace pomari::loading
