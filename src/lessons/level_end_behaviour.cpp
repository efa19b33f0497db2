/*
 * Plays the end of a level as a chain of animations driven by the mascot's complete event. OnStart
 * plays the arrival; when it completes, the asking loop begins and taps are accepted. A tap on the
 * present starts the cheer, whose completion starts the farewell and the timed return to the main
 * scene.
 */
#include "lessons/level_end_behaviour.h"

#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "lessons/level_scene_helper.h"
#include "toolkit/audio_helper.h"

namespace pomari::lessons {
namespace {

using toolkit::AudioHelper;

const Registration<LevelEndBehaviour, SceneScript> kRegistration("LevelEndBehaviour");

constexpr const char* kArrive = "1";
constexpr const char* kAsk = "2";
constexpr const char* kCheer = "3";
constexpr const char* kFarewell = "4";
constexpr float kFarewellSeconds = 1;

}  // namespace

void LevelEndBehaviour::Describe(Type<LevelEndBehaviour>& type) {
    type.Field("CanvasGameEnd", &LevelEndBehaviour::CanvasGameEnd)
        .Field("audioEffect", &LevelEndBehaviour::audioEffect)
        .Field("audioDub", &LevelEndBehaviour::audioDub)
        .Field("armatureZuv", &LevelEndBehaviour::armatureZuv)
        .Field("armaturePresent", &LevelEndBehaviour::armaturePresent);
}

void LevelEndBehaviour::OnStart() {
    CanvasGameEnd->Get<Canvas>()->mode = Canvas::Mode::Camera;
    // Added before the first Play, so that the end of the arrival is not missed; without it no tap
    // would ever be accepted.
    armatureZuv->complete.Add({this, &LevelEndBehaviour::ZuvEventHandler});
    Play(kArrive);
    AudioHelper::PlayAudio(audioEffect, "Level/level_end_1");
    AudioHelper::PlayAudio(audioDub, "Level/level_end");
}

void LevelEndBehaviour::OnFrame() {
    if (!canClick || !pointer::WasPressed()) return;
    const auto hit = physics::ObjectAt(Camera::MainRay(pointer::Position()).origin);
    if (!hit || hit->name != "fqfq") return;
    // Cleared at the first hit, so more taps cannot restart the cheer or lead to a second scene
    // change. A tap elsewhere leaves it set.
    canClick = false;
    Play(kCheer);
    AudioHelper::PlayAudio(audioEffect, "Level/level_end_3");
}

void LevelEndBehaviour::ZuvEventHandler(const std::string& /*type*/, const ArmatureEvent& event) {
    // Only the arrival and the cheer lead on; completions of the asking loop and the farewell fall
    // through.
    if (event.animation == kArrive) {
        Play(kAsk, Armature::kLoop);
        canClick = true;
    } else if (event.animation == kCheer) {
        Play(kFarewell);
        StartRoutine(ChangeScene());
    }
}

Routine LevelEndBehaviour::ChangeScene() {
    co_await Seconds(kFarewellSeconds);
    LevelSceneHelper::GoMainScene();
}

void LevelEndBehaviour::Play(const std::string& animation, int playCount) {
    armatureZuv->Play(animation, playCount);
    armaturePresent->Play(animation, playCount);
}

}  // namespace pomari::lessons
