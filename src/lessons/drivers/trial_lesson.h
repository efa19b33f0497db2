#pragma once

#include <map>
#include <vector>

#include "loading/items/load_hot_patch_ctrl.h"

namespace pomari::lessons {

/// The load items of a trial lesson, which the drivers of all subjects build alike.
struct TrialLesson {
    static constexpr const char* kVideoScene = "RecommendVideoScene";
    static constexpr const char* kBackScene = "AppRecommendDetails";

    using SceneItem = std::shared_ptr<loading::LoadHotPatchCtrl>;

    /// Queues one item that plays these files of the lesson's video folder.
    void EnterVideo(const std::vector<std::string>& videoNameList, bool immediately) const;
    /// An item for a scene, without any path yet. A driver may bring one of its own class.
    SceneItem Item(const std::string& sceneName, SceneItem item = {}) const;
    /// An item with the bundles and the scripts of the lesson's game folder.
    SceneItem GameItem(const std::string& sceneName, SceneItem item = {}) const;
    void UseGameFolder(loading::LoadHotPatchCtrl& item) const;
    /// Drops what is queued, releases the lesson and returns to the detail page, from any step of the lesson.
    void Leave() const;

    /// Queues the item and starts the queue.
    static void Load(SceneItem item);
    static void GoLoading();
    /// Pauses the lesson video, or in any other scene silences everything but the overlay.
    static void StopAudio();
    static bool EnablePlayBgAudio();
    /// The n of "scene_n"; 0 for any other name.
    static int SceneNumber(const std::string& sceneName);
    /// Keeps the largest reward that the open scene has given.
    static void NoteGold(std::map<std::string, int>& byScene, int coins);
    static int Stars(int wrongAnswers, bool hasSkipped);

    int levelId = 0;
    loading::LoadingType cover = loading::LoadingType::Transition1;
    Action actionBack;
    Action actionReset;
    /// A banner or toolbar carries the way back, so the items show no back button.
    bool hasOwnWayBack = false;
    /// No video is queued while a load runs.
    bool waitsForLoad = false;
};

}  // namespace pomari::lessons
