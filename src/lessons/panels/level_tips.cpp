#include "lessons/panels/level_tips.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "shell/application_util.h"

namespace pomari::lessons {
namespace {

const Registration<LevelTips, SceneScript> kRegistration("LevelTips");

constexpr const char* kEnter = "1";
constexpr const char* kStartSpeaking = "2";
constexpr const char* kTalk = "3";
constexpr const char* kEndSpeaking = "4";
constexpr const char* kRest = "5";
constexpr const char* kPrompt = "6";
constexpr const char* kLeave = "7";

// How far the mascot's origin lies outside the left and right edges, and inside the bottom one.
constexpr float kLeftOutset = 0.7595f;
constexpr float kRightOutset = 0.37f;
constexpr float kBottomInset = 0.65f;

}  // namespace

void LevelTips::Describe(Type<LevelTips>& type) { type.Field("positionType", &LevelTips::positionType); }

Handle<SceneObject> LevelTips::Create(const std::string& templatePath, float positionX, float positionY) {
    const auto object = Instantiate(templatePath, Camera::Main()->Owner(), "LevelTips");
    object->Get<LevelTips>()->Show(positionX, positionY);
    return object;
}

void LevelTips::OnCreate() {
    tipsZuv = Child("TipsAnim");
    armatureZuv = tipsZuv->Get<Armature>();
    armatureZuv->complete.Add({this, &LevelTips::HandleZuv});
    tipsZuv->Child("Button")->Get<Button>()->onClick.Add({this, &LevelTips::OnClick});
}

void LevelTips::Show(float positionX, float positionY) {
    playingAudio = false;
    const Vec2 camera = Camera::Main()->Owner().Position();
    Vec2 place = Vec2(positionX, positionY) / kPixelsPerUnit;
    if (positionType == PositionType::Left) {
        place.x = camera.x - GetFrustumWidth() / 2 - kLeftOutset;
    } else if (positionType == PositionType::Right) {
        place.x = camera.x + GetFrustumWidth() / 2 + kRightOutset;
    } else if (positionType == PositionType::Bottom) {
        place.y = camera.y - GetFrustumHeight() / 2 + kBottomInset;
    } else {
        return;
    }
    tipsZuv->SetPosition({place, 0});
    PlayAfter(0, kEnter);
}

void LevelTips::PlayAudioPath(Handle<AudioSource> source, std::string path, Action onEnd) {
    Speak(source, {std::move(path), nullptr}, std::move(onEnd));
}

void LevelTips::PlayAudioClip(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Action onEnd) {
    Speak(source, {{}, std::move(clip)}, std::move(onEnd));
}

void LevelTips::HideZuv() {
    waitTime.Park();
    playingAudio = true;
    armatureZuv->Play(kLeave);
}

float LevelTips::GetFrustumHeight() {
    static const float frustumHeight = 2 * Camera::Main()->halfHeight;
    return frustumHeight;
}

float LevelTips::GetFrustumWidth() {
    static const float frustumWidth = GetFrustumHeight() * Camera::Main()->Aspect();
    return frustumWidth;
}

Vec2 LevelTips::GetDesignSize() { return {shell::ApplicationUtil::DesignWidth, kDesignHeight}; }

void LevelTips::OnClick() {
    if (playingAudio) return;
    playingAudio = true;
    actionPlayEnd = nullptr;
    waitTime.Park();
    armatureZuv->Play(kStartSpeaking);
}

void LevelTips::HandleZuv(const std::string& /*type*/, const ArmatureEvent& event) {
    if (event.animation == kEnter || event.animation == kPrompt) {
        Rest();
    } else if (event.animation == kStartSpeaking) {
        Play();
    } else if (event.animation == kEndSpeaking) {
        // Before the action, which may well begin the next instruction.
        Rest();
        playingAudio = false;
        actionPlayEnd();
    }
}

void LevelTips::Speak(Handle<AudioSource> source, SpokenClip instruction, Action onEnd) {
    audioSource = source;
    speech = std::move(instruction);
    actionPlayEnd = std::move(onEnd);
    playingAudio = true;
    // An instruction that is cut short must not end this one.
    nextStepOfSpeech.Stop();
    armatureZuv->Stop();
    nextStepOfSpeech = PlayAfter(0, kStartSpeaking);
}

void LevelTips::Play() {
    const auto clip = speech.Load();
    if (!clip || !audioSource) return armatureZuv->Play(kEndSpeaking);
    armatureZuv->Play(kTalk, Armature::kLoop);
    audioSource->PlayClip(clip);
    nextStepOfSpeech = PlayAfter(clip->Length(), kEndSpeaking);
}

void LevelTips::Rest() {
    armatureZuv->Play(kRest, Armature::kLoop);
    waitTime.Restart();
}

RoutineHandle LevelTips::PlayAfter(float seconds, const char* animation) {
    return After(seconds, {this, [this, animation] { armatureZuv->Play(animation); }});
}

Routine LevelTips::CountIdleSeconds() {
    while (true) {
        co_await Seconds(1);
        waitTime.Tick([this] {
            if (!playingAudio) armatureZuv->Play(kPrompt);
        });
    }
}

}  // namespace pomari::lessons
