#pragma once

#include "engine/render/particle_system.h"
#include "minigames/tracing/audio_controller.h"
#include "minigames/tracing/draw_ready_line.h"
#include "minigames/tracing/draw_tips_line.h"
#include "minigames/tracing/draw_touch_line.h"
#include "minigames/tracing/pickup_things_controller.h"
#include "minigames/tracing/player_controller.h"
#include "minigames/tracing/tips_index.h"

namespace pomari::minigames::tracing {

/// Runs a tracing scene: for each stroke the hint, the pick-ups, the character and the child's drag; then fireworks.
class GameController : public SceneScript {
public:
    static void Describe(Type<GameController>& type);

    /// With `isStart`, the hint has been drawn and begins at that point. Without, the child has traced the stroke.
    void DrawReadyLine(bool isStart, Vec3 playerStartPos);
    /// The stroke's pick-ups are all there, so the child's turn begins.
    void PickupThingsShowOverEvent();
    bool IsGameOver() const { return m_IsGameOver; }

    static inline Handle<GameController> _instance;

    /// The child holds the character, and the stroke is not done yet.
    bool IsTouchEnabled = false;

    // One entry for each stroke, in writing order.
    std::vector<Handle<toolkit::TweenPath>> m_Paths;
    std::vector<Handle<tracing::DrawReadyLine>> m_ReadyLine;
    std::vector<Handle<DrawTipsLine>> m_TipsLines;
    std::vector<Handle<DrawTouchLine>> m_TouchLines;

    Handle<TipsIndex> m_TipsIndex;
    Handle<PlayerController> m_Player;
    Handle<PickupThingsController> m_PickupThingsController;  ///< May be empty.
    /// Which of the six particle templates follows the finger, from 0.
    int m_ParticleIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine ShowTips();
    void BeginStroke(Vec3 playerStartPos);
    void CompleteStroke();
    void HandlePointer();
    void PlayWriteOver(Vec3 finger);
    Routine GameOver();

    Handle<AudioController> m_AudioController;
    Handle<Armature> m_LiHuaAnimation;
    Handle<ParticleSystem> m_TouchingParticle;
    Handle<ParticleSystem> m_WriteOverParticle;
    std::shared_ptr<AudioClip> m_WriteOverClip;
    Vec3 m_PlayerStartPos{0};
    int m_CurrentWriteTimes = 0;
    /// Lags behind the current stroke while a completed one waits for the finger to be lifted.
    int m_LastWriteTimes = 0;
    bool m_IsGameOver = false;
    bool m_IsChangingScene = false;
};

}  // namespace pomari::minigames::tracing
