#pragma once

#include "engine/registry/type_info.h"
#include "lessons/drivers/trial_lesson.h"
#include "lessons/gold/gold_reward.h"

namespace pomari::lessons {

/// The members that the static drivers of all subjects have. `Driver` supplies `Lesson()` and `ActionBack()`, and may
/// hide `LoadScene` and `ShowGoldCollector` with its own.
template <class Driver>
class LessonDriver {
public:
    using Names = std::vector<std::string>;

    /// Queues one video item. Unless `immediately`, it waits for the next `GoLoading`.
    static void LoadVideo(const Names& videoNameList, bool immediately) {
        Driver::Lesson().EnterVideo(videoNameList, immediately);
    }
    static void LoadVideo(const std::string& videoName, bool immediately) { LoadVideo(Names{videoName}, immediately); }
    /// Queues a scene of the game folder, and always starts the queue.
    static void LoadScene(const std::string& sceneName, bool /*immediately*/) {
        TrialLesson::Load(Driver::Lesson().GameItem(sceneName));
    }
    static void LoadVideoAndScene(const std::string& videoName, const std::string& sceneName) {
        LoadVideo(videoName, false);
        Driver::LoadScene(sceneName, false);
    }
    static void GoLoading() { TrialLesson::GoLoading(); }

    static void ShowGoldCollector(int gold_count, int anim, Action sender, bool lastScene = false,
                                  bool showCanvas = true) {
        ShowGoldReward(gold_count, anim, std::move(sender), lastScene, showCanvas);
    }

    /// The lesson's item of the module catalogue. Whoever starts the lesson sets it first.
    static inline int LevelId = 0;
    // The app reads none of these; they are there for the lesson's scripts.
    static inline int Star = 0;
    static inline int Gold = 0;
    static inline bool isUpdateLevelStatus = false;

protected:
    static void DescribeDriver(Type<Driver>& type) {
        using One = void (*)(const std::string&, bool);
        using Several = void (*)(const Names&, bool);
        type.Variable("LevelId", &LevelId)
            .Variable("Star", &Star)
            .Variable("Gold", &Gold)
            .Variable("isUpdateLevelStatus", &isUpdateLevelStatus)
            .Function("LoadVideo", static_cast<One>(&LoadVideo), {"videoName", "immediately"})
            .Function("LoadVideo", static_cast<Several>(&LoadVideo), {"videoNameList", "immediately"})
            .Function("LoadScene", static_cast<One>(&Driver::LoadScene), {"sceneName", "immediately"})
            .Function("LoadVideoAndScene", &LoadVideoAndScene, {"videoName", "sceneName"})
            .Function("GoLoading", &GoLoading)
            .Function("ActionBack", &Driver::ActionBack)
            .Function("ShowGoldCollector", &Driver::ShowGoldCollector,
                      {"gold_count", "anim", "sender", {"lastScene", false}, {"showCanvas", true}});
    }
};

}  // namespace pomari::lessons
