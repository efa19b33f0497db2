/*
 * Plays the closing summary of a lesson. `OnStart` sets several things going at once: loading the
 * pictures, the opening animation, a spoken line and a timer. The ends of the animation and of the
 * line may come in either order; each sets a flag and calls `ShowGold`, which goes on only when
 * both are set. The return button appears with the gold or when the timer runs out, whichever is
 * first.
 */
#include "lessons/chinese/chinese_over_behaviour.h"

#include "engine/assets/asset_source.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "lessons/chinese/chinese_service.h"
#include "lessons/chinese/lesson_files.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "packages/recommend_res_service.h"
#include "toolkit/audio_helper.h"
#include "toolkit/tween_util.h"

namespace pomari::lessons {
namespace {

using toolkit::AudioHelper;

const Registration<ChineseOverBehaviour, SceneScript> kRegistration("ChineseOverBehaviour");

constexpr const char* kOpening = "9";
constexpr const char* kRest = "10";
constexpr const char* kHasSeenTips = "UserDefaultKey_LevelOver_Tips";
// A single wrong answer still earns the "right" mark.
constexpr int kWrongAnswersForMark = 2;
constexpr int kFirstTitle = 10000;
// In seconds. The timer offers the way out even if the animation or the spoken line does not
// report its end.
constexpr float kLatestReturn = 5;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void ChineseOverBehaviour::Describe(Type<ChineseOverBehaviour>& type) {
    type.Field("armatureAnim", &ChineseOverBehaviour::armatureAnim)
        .Field("goldAnim", &ChineseOverBehaviour::goldAnim)
        .Field("tips", &ChineseOverBehaviour::tips)
        .Field("audioEffects", &ChineseOverBehaviour::audioEffects)
        .Field("audioDub", &ChineseOverBehaviour::audioDub)
        .Field("btnReturn", &ChineseOverBehaviour::btnReturn)
        .Method("ClickReturn", &ChineseOverBehaviour::ClickReturn);
}

void ChineseOverBehaviour::OnStart() {
    levelId = ChineseSceneHelper::LevelId;
    After(kLatestReturn, {this, &ChineseOverBehaviour::ShowReturnButton});
    // Added before `Play`, so that the end of the opening cannot be missed.
    armatureAnim->complete.Add({this, &ChineseOverBehaviour::OnAnimationComplete});
    AudioHelper::PlayAudio(audioEffects, "levelover_open");

    for (int number = 1; number <= ChineseService::kCharacterCount; ++number) {
        // Each picture loads in a routine of its own and may arrive after the animation has
        // started. The marks below are set at once.
        StartRoutine(LoadImage(number));
        const auto wrong = ChineseSceneHelper::dicWrong.find(number);
        // A character without an entry had no wrong answers. `find` leaves the shared map as it
        // is, where `[]` would add an entry.
        const bool isWrong = wrong != ChineseSceneHelper::dicWrong.end() && wrong->second >= kWrongAnswersForMark;
        const char* mark = isWrong ? "Sprites/Level/levelover_wrong" : "Sprites/Level/levelover_right";
        armatureAnim->ReplaceDisplay(Format("a{}", number), resources::Load<Sprite>(mark));
    }
    // Titles are numbered from 10000, so lesson 3 shows "Sprites/LessonID/10003".
    armatureAnim->ReplaceDisplay("k", resources::Load<Sprite>(Format("Sprites/LessonID/{}", kFirstTitle + levelId)));
    armatureAnim->Play(kOpening);
    AudioHelper::PlayAudio(audioDub, "Level/levelover_dub1", {this, [this] {
                                                                  playDubComplete = true;
                                                                  ShowGold();
                                                              }});
}

void ChineseOverBehaviour::ClickReturn() { ChineseSceneHelper::ActionBack(); }

Routine ChineseOverBehaviour::LoadImage(int number) {
    const std::string common = packages::RecommendResService::getInstance().GetCommonPath(levelId);
    // Number 2 reads "level_over/2.png" under the lesson's common path, and the picture goes to
    // slot "zi2" once it is there.
    const auto picture = co_await lesson_files::ReadPicture(Format("{}level_over/{}.png", common, number));
    armatureAnim->ReplaceDisplay(Format("zi{}", number), picture);
}

void ChineseOverBehaviour::OnAnimationComplete(const std::string& /*type*/, const ArmatureEvent& event) {
    // The handler stays attached while the resting animation loops, so events of any animation but
    // the opening are ignored.
    if (event.animation != kOpening) return;
    armatureAnim->Play(kRest, Armature::kLoop);
    showStarComplete = true;
    ShowGold();
}

void ChineseOverBehaviour::ShowGold() {
    if (!showStarComplete || !playDubComplete) return;
    // The flag is stored at the first summary that gets this far, whatever its lesson, so the tips
    // can appear only if that one is lesson 1.
    if (Preferences::GetInt(kHasSeenTips) == 0) {
        tips->SetActive(levelId == 1);
        Preferences::SetInt(kHasSeenTips, 1);
    }
    goldAnim->SetActive(true);
    AudioHelper::PlayAudio(audioDub, "Level/levelover_dub2");
    ShowReturnButton();
}

void ChineseOverBehaviour::ShowReturnButton() {
    // Both the timer and `ShowGold` come here. `exchange` returns the old value, so only the first
    // call starts the growing and the second does not restart it.
    if (!std::exchange(isShowButton, true)) toolkit::TweenUtil::ScaleTo(btnReturn, Owner(), Vec3(1), kGrowSeconds);
}

}  // namespace pomari::lessons
