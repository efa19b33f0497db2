/*
 * Leads the child through the strokes in order. `ShowTips` starts a hint, whose end calls
 * `DrawReadyLine` and so `BeginStroke`; after any pick-ups, `PickupThingsShowOverEvent` enables
 * the touch line. The finished touch line calls `DrawReadyLine` again, which advances the stroke
 * or marks the game as over. `HandlePointer` waits for the finger to be lifted before it starts
 * the next hint or the ending.
 */
#include "minigames/tracing/game_controller.h"

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/input/pointer.h"
#include "engine/scene/template.h"
#include "loading/loading_ctrl.h"
#include "minigames/tracing/scenes_controller.h"
#include "toolkit/touch_util.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<GameController, SceneScript> kRegistration("GameController");

constexpr float kSecondsBeforeTips = 1;
constexpr float kSecondsBeforeFireworks = 1.2f;
constexpr float kFireworksSeconds = 4;

}  // namespace

void GameController::Describe(Type<GameController>& type) {
    type.Field("m_Paths", &GameController::m_Paths)
        .Field("m_ReadyLine", &GameController::m_ReadyLine)
        .Field("m_TipsLines", &GameController::m_TipsLines)
        .Field("m_TouchLines", &GameController::m_TouchLines)
        .Field("m_TipsIndex", &GameController::m_TipsIndex)
        .Field("m_Player", &GameController::m_Player)
        .Field("m_PickupThingsController", &GameController::m_PickupThingsController)
        .Field("m_ParticleIndex", &GameController::m_ParticleIndex);
}

void GameController::OnCreate() {
    // The hint and touch lines report through this handle, so it is set at creation, before any of
    // them is started from here.
    _instance = this;
    m_AudioController = Get<AudioController>();
    // The index counts from 0 and the template names from 1, so index 0 loads the name ending in
    // 1.
    m_TouchingParticle =
        Instantiate(Format("Particles/TouchingPatical_{}", m_ParticleIndex + 1))->Get<ParticleSystem>();
    m_WriteOverParticle = Instantiate("Particles/WriteOverPartical")->Get<ParticleSystem>();
    m_WriteOverClip = resources::Load<AudioClip>("Audios/Write/WriteOver");
}

void GameController::OnStart() {
    m_LiHuaAnimation = Instantiate("Particles/LihuaAnimation")->Get<Armature>();
    // Keeps the fireworks still until `GameOver` plays them.
    m_LiHuaAnimation->Stop();
    StartRoutine(ShowTips());
}

void GameController::OnFrame() {
    // In this order, so that lifting the finger just as the stroke is complete counts as the release after it.
    for (const auto& line : m_TouchLines) line->FollowPointer();
    m_Player->Move();
    HandlePointer();
}

Routine GameController::ShowTips() {
    m_Player->Hide();
    // Before the first stroke there are no earlier pick-ups to hide.
    if (m_CurrentWriteTimes != 0 && m_PickupThingsController) m_PickupThingsController->Hide();
    co_await Seconds(kSecondsBeforeTips);
    // `at` throws if a stroke has no entry, so the lists need one for each path.
    DrawTipsLine& line = *m_TipsLines.at(m_CurrentWriteTimes);
    line.Owner().SetActive(true);
    line.StartDrawLine(m_Paths.at(m_CurrentWriteTimes));
}

void GameController::DrawReadyLine(bool isStart, Vec3 playerStartPos) {
    isStart ? BeginStroke(playerStartPos) : CompleteStroke();
}

void GameController::BeginStroke(Vec3 playerStartPos) {
    m_ReadyLine.at(m_CurrentWriteTimes)->DrawStart();
    m_TipsIndex->ShowIndex();
    m_PlayerStartPos = playerStartPos;
    // `HandlePointer` has made both counters equal before the hint, so this is the current
    // stroke's index. Without pick-ups the child's turn begins at once.
    m_PickupThingsController ? m_PickupThingsController->ShowByIndex(m_LastWriteTimes) : PickupThingsShowOverEvent();
}

void GameController::PickupThingsShowOverEvent() {
    m_Player->Show(m_PlayerStartPos);
    // Until this call the touch line ignores the pointer, so a drag during the hint has no effect.
    m_TouchLines.at(m_CurrentWriteTimes)->Init();
    // Requested at every stroke, but heard only at the first.
    m_AudioController->PlayerLetterAudio();
}

void GameController::CompleteStroke() {
    IsTouchEnabled = false;
    m_ReadyLine.at(m_CurrentWriteTimes)->DrawEnd();
    // With three paths the index goes from 0 to 1 to 2 and then stays at 2, so it remains valid
    // for the lists and the game is marked as over instead.
    if (m_CurrentWriteTimes + 1 < std::ssize(m_Paths)) {
        ++m_CurrentWriteTimes;
    } else {
        m_IsGameOver = true;
    }
}

void GameController::HandlePointer() {
    const Vec3 finger = toolkit::TouchUtil::GetCurrentPlatformClickPosition();
    m_TouchingParticle->Owner().SetPosition(finger);
    if (pointer::WasPressed()) m_TouchingParticle->Play();
    if (!pointer::WasReleased()) return;

    m_TouchingParticle->Stop();
    // The counters differ only between a completed stroke and the next release. After the first
    // stroke they are 1 and 0; making them equal keeps later releases from starting the hint
    // again.
    if (m_LastWriteTimes != m_CurrentWriteTimes) {
        m_LastWriteTimes = m_CurrentWriteTimes;
        PlayWriteOver(finger);
        StartRoutine(ShowTips());
    } else if (m_IsGameOver && !m_IsChangingScene) {
        // The last stroke doesn't advance the counter, so it is recognised by the game-over flag.
        // This second flag keeps further taps during the fireworks from starting another ending.
        m_IsChangingScene = true;
        PlayWriteOver(finger);
        StartRoutine(GameOver());
    }
}

void GameController::PlayWriteOver(Vec3 finger) {
    AudioSource::PlayDetached(m_WriteOverClip);
    // The effect is moved to the finger before it plays, so that it starts at the place of the
    // release.
    m_WriteOverParticle->Owner().SetPosition(finger);
    m_WriteOverParticle->Play();
}

Routine GameController::GameOver() {
    co_await Seconds(kSecondsBeforeFireworks);
    AudioSource::PlayDetached(resources::Load<AudioClip>("Audios/Write/GameOver"));
    m_LiHuaAnimation->Play("1", 1);
    // Counted from the start of the fireworks, so the scene changes about 1.2 + 4 = 5.2 seconds
    // after the last release.
    co_await Seconds(kFireworksSeconds);
    // While the child is on the way out of the lesson, the scene is still open behind the closing cover.
    if (!loading::LoadingCtrl::getInstance().IsLoading) ScenesController::GetInstance().ChangeScene();
}

}  // namespace pomari::minigames::tracing
