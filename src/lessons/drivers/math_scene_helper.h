#pragma once

#include <map>

#include "lessons/drivers/lesson_driver.h"
#include "lessons/drivers/lesson_tips.h"

namespace pomari::lessons {

class LevelTool;

/// The driver of the maths trial lesson: four scripted scenes with a video after the first, all under one toolbar.
class MathSceneHelper : public LessonDriver<MathSceneHelper>, public LessonTips<MathSceneHelper> {
public:
    /// A number for each scene name.
    using Tally = std::map<std::string, int>;

    static void Describe(Type<MathSceneHelper>& type);
    static TrialLesson Lesson();

    /// Starts the lesson with empty tallies. An empty name keeps the title.
    static void LoadFirstScene(const std::string& name = {});
    static void LoadScene(const std::string& sceneName, bool immediately);
    /// The final reward, and then the closing video.
    static void Complete();
    /// Also notes the scene's largest reward.
    static void ShowGoldCollector(int gold_count, int anim, Action sender, bool lastScene = false,
                                  bool showCanvas = true);
    /// A scene's first report counts as 1, and later ones can only lower that.
    static void SetWrong(int num);
    static void ActionBack();
    static bool EnablePlayBgAudio() { return TrialLesson::EnablePlayBgAudio(); }

    static void AddLevelTool();
    static void SetLevelToolStatus(const std::string& sceneName);
    static void ShowLevelTool();
    static void HideLevelTool();
    static void HideLevelToolNoStatus();
    static void CloseLevelTool();
    static bool IsShowToolPanel();

    static inline std::string levelName;
    static inline Handle<LevelTool> levelToolScript;
    static inline Tally dicWrong;
    static inline Tally dicGold;
    /// The child has skipped a step, which leaves one star.
    static inline bool haveSkin = false;
    static inline bool isShowingLevelTool = false;

private:
    static constexpr int GetTotalScene() { return 4; }

    static void ActionReset();
    static void ActionPre();
    static void ActionNext();
    static void FinishLesson();
};

/// A scene of the maths lesson, which brings the toolbar up to date instead of showing the back button.
class MathHotPatchCtrl : public loading::LoadHotPatchCtrl {
protected:
    void LoadSceneComplete() override;
};

}  // namespace pomari::lessons
