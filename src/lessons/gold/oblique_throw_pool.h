#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::lessons {

/// Throws the small coins of the gold reward above it, and runs the end action when all have landed.
class ObliqueThrowPool : public SceneScript {
public:
    static constexpr int kMostCoins = 4;

    /// The pool of the reward that was made last.
    static inline Handle<ObliqueThrowPool> ProxyFace;

    void BindEndEvent(Action sender) { end = std::move(sender); }
    /// Without a coin to throw, the end action still runs.
    void AddCoin(int count);
    /// One coin has landed.
    void CollectItem();

private:
    void OnCreate() override { ProxyFace = this; }

    void Throw(int id);
    void EndIfAllLanded();

    int coinsUnderWay = 0;
    Action end;
};

}  // namespace pomari::lessons
