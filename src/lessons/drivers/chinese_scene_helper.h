#pragma once

#include <map>

#include "lessons/chinese/level_banner.h"
#include "lessons/drivers/lesson_driver.h"
#include "lessons/drivers/lesson_tips.h"

namespace pomari::lessons {

/// The driver of the Chinese trial lesson: for each of five characters a video, a writing scene and a practice scene,
/// and then the magic book and the card game. While a load runs, it queues nothing.
class ChineseSceneHelper : public LessonDriver<ChineseSceneHelper>, public LessonTips<ChineseSceneHelper> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static void Describe(Type<ChineseSceneHelper>& type);
    static TrialLesson Lesson();

    /// Starts the lesson with empty tallies. An empty name keeps the title.
    static void LoadFirstScene(const std::string& name = {});
    static void LoadLessonVideo(bool immediately);
    static void LoadGameScene();
    /// Both always start the queue.
    static void LoadScene(const std::string& sceneName, loading::LoadingType loadingType, bool immediately);
    static void LoadScene(const std::string& sceneName, bool immediately);
    static void ActionBack();

    /// Each gives its gold, and goes on to the next step. `Complete` is for the card game, and counts once a lesson.
    static void CompleteWrite();
    static void CompletePractise();
    static void Complete();
    /// Works out the stars, and opens the level-over screen.
    static void CompleteLevel();
    /// Also locks the pause button, and notes the scene's largest reward.
    static void ShowGoldCollector(int gold_count, int anim, Action sender, bool lastScene = false,
                                  bool showCanvas = true);
    /// `wordIndex` counts from 0.
    static void SetWrong(int wordIndex) { ++dicWrong[wordIndex + 1]; }

    static void AddLevelBanner();
    static void SetLevelBannerStatus(LevelBannerStatus status);
    static void ShowLevelBanner();
    static void HideLevelBanner();
    static void HideLevelBannerNoStatus();
    static void CloseLevelBanner();
    static bool IsShowToolPanel() { return levelBannerScript && levelBannerScript->IsShowToolPanel(); }

    // The banner's prompt panels. Without a banner these do nothing.
    static void ShowSpell(const std::string& picName);
    static void StopSpell();
    static void AnswerRightSpell() { StopSpell(); }
    static void HideSpell();
    static void PlaySpellPath(Handle<AudioSource> source, const std::string& audioPath, Action actionPlayEnd);
    static void PlaySpellClip(Handle<AudioSource> source, Clip clip, Action actionPlayEnd);
    static void ShowWord(const std::string& firstWord, const std::string& secondWord, int studyIndex);
    static void StopWord();
    static void AnswerRightWord();
    static void HideWord();
    static void PlayWordPath(Handle<AudioSource> source, const std::string& audioPath, Action actionPlayEnd);
    static void PlayWordClip(Handle<AudioSource> source, Clip clip, Action actionPlayEnd);
    static void PlayClip(Handle<AudioSource> source, Clip clip, Action actionPlayEnd);

    /// The folder of the card game's files.
    static std::string GetGameCommonPath();
    static bool EnablePlayBgAudio() { return TrialLesson::EnablePlayBgAudio(); }

    /// The card game's turn, from 0.
    static inline int KpCount = 0;
    static inline std::string levelName;
    static inline Handle<LevelBanner> levelBannerScript;
    /// The card game's wrong answers by character, from 1.
    static inline std::map<int, int> dicWrong;
    /// The largest reward by scene name.
    static inline std::map<std::string, int> dicGold;
    /// The child has skipped a step, which leaves one star.
    static inline bool haveSkin = false;
    /// The current character, from 1.
    static inline int ChineseIndex = 0;
    static inline bool isComplete = false;
    /// For the lesson's scripts; the app only clears it.
    static inline bool ReturnFromStroke = false;
    static inline bool isShowingLevelBanner = false;

private:
    static void ResetValue();
    static void LoadCharacter();
    static void LoadWriteScene();
    static void LoadPractiseScene();
    static void LeavePractise();

    static void ActionReset();
    static void ActionPre();
    static void ActionNext();
};

/// A scene of the Chinese lesson, which brings the banner up to date instead of showing the back button.
class ChineseHotPatchCtrl : public loading::LoadHotPatchCtrl {
protected:
    void LoadSceneComplete() override;
};

}  // namespace pomari::lessons
