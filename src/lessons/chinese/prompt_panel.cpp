/*
 * Plays the sound of a question, runs an action at its end and repeats the sound when the child
 * stays idle. Ask stores the question, PlaySoundAnim plays it and arranges for StopSoundAnim at
 * its end, and that restarts the idle count. A routine ticks this count once a second while the
 * panel is enabled, and a press starts it over.
 */
#include "lessons/chinese/prompt_panel.h"

#include "engine/input/pointer.h"
#include "lessons/chinese/lesson_files.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_recommend_helper.h"

namespace pomari::lessons {
namespace {

const Registration<PromptPanel, SceneScript> kRegistration("PromptPanel");

// Counts repeats for idleness within one prompt; taps on the speaker button are free.
constexpr int kMostReplays = 2;

}  // namespace

void PromptPanel::Describe(Type<PromptPanel>& type) { type.Method("ClickSpell", &PromptPanel::ClickSpell); }

void PromptPanel::OnEnable() {
    // Hiding the panel has ended the count, and the wait for the end of its last sound.
    playingAudio = false;
    waitTime.Park();
    ShowSpeaker(false);
    StartRoutine(CountIdleSeconds());
}

void PromptPanel::OnFrame() {
    if (pointer::WasPressed()) waitTime.Restart();
}

void PromptPanel::PlayAudioPath(Handle<AudioSource> source, std::string path, Action onEnd) {
    Ask(source, {std::move(path), nullptr}, std::move(onEnd));
}

void PromptPanel::PlayAudioClip(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Action onEnd) {
    Ask(source, {{}, std::move(clip)}, std::move(onEnd));
}

void PromptPanel::Ask(Handle<AudioSource> source, SpokenClip question, Action onEnd) {
    audioSource = source;
    asked = std::move(question);
    actionPlayEnd = std::move(onEnd);
    PlaySoundAnim();
}

// A null clip runs the callback after 0 seconds. Without a source nothing sounds, but the callback
// still waits for the clip's length.
RoutineHandle PromptPanel::PlayAudio(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Action callback) {
    if (source) source->PlayClip(clip);
    if (!callback || !Owner().IsActiveInHierarchy()) return {};
    return After(clip ? clip->Length() : 0, std::move(callback));
}

void PromptPanel::ClickSpell() {
    if (!isStop) PlaySoundAnim();
}

void PromptPanel::BeginPrompt() {
    autoPlayTimes = 0;
    isStop = false;
}

void PromptPanel::ShowPicture(Handle<Image> image, const std::string& folder, const std::string& picName) {
    const std::string common =
        packages::RecommendResService::getInstance().GetCommonPath(promotion::AppRecommendHelper::LevelId);
    StartRoutine(LoadImage(image, packages::PathHelper::Inside(common + folder, picName + ".png")));
}

Routine PromptPanel::LoadImage(Handle<Image> image, std::string path) {
    const auto picture = co_await lesson_files::ReadPicture(path);
    // A missing picture leaves the image as it was.
    if (!picture) co_return;
    image->sprite = picture;
    image->SetEnabled(true);
}

void PromptPanel::PlaySoundAnim() {
    playingAudio = true;
    ShowSpeaker(true);
    // A sound that is cut short must not end this one.
    endOfSound.Stop();
    const auto clip = asked.Load();
    // Ends at once when there is no clip, so the question's action still runs and the speaker
    // stops moving.
    if (!clip) return StopSoundAnim();
    endOfSound = PlayAudio(audioSource, clip, {this, &PromptPanel::StopSoundAnim});
}

// The action is emptied as it is taken, so a repeat of the same question doesn't run it again.
void PromptPanel::StopSoundAnim() {
    playingAudio = false;
    ShowSpeaker(false);
    waitTime.Restart();
    // Taken out first, since the action may set the next one.
    std::exchange(actionPlayEnd, {})();
}

Routine PromptPanel::CountIdleSeconds() {
    while (true) {
        co_await Seconds(1);
        // The routine keeps running after an answer, so BeginPrompt can resume the repeats without
        // starting another one.
        if (isStop) continue;
        waitTime.Tick([this] {
            // A sound that is still playing isn't started over, and a repeat is counted before it
            // plays.
            if (playingAudio || autoPlayTimes == kMostReplays) return;
            ++autoPlayTimes;
            PlaySoundAnim();
        });
    }
}

}  // namespace pomari::lessons
