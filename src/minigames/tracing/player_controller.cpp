/*
 * Moves the character through its states, one frame for each call of `Move`. `Show` starts a drop,
 * landing makes it grabbable, a press on it starts the drag, and letting go starts the walk back
 * unless the game is over. The flags hold the state between frames, and the walk blocks dragging
 * until it ends. `OnStart` must come before `Show`, which already uses the armature and the
 * collider.
 */
#include "minigames/tracing/player_controller.h"

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "minigames/tracing/game_controller.h"
#include "toolkit/touch_util.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<PlayerController, SceneScript> kRegistration("PlayerController");

constexpr float kDropHeight = 3;
constexpr float kDropSpeed = 7;
constexpr float kCloseEnough = 0.05f;
/// A way back between these lengths is strolled. One below them is not worth turning for.
constexpr float kShortWay = 0.2f, kLongWay = 2;
constexpr float kStrollSpeed = 2, kRunSpeed = 5;
/// How much more a move must go along one axis than along the other to have a direction.
constexpr float kClearLead = 0.01f;

bool IsPointedAt() {
    const auto hit = physics::CastRay(Camera::MainRay(pointer::Position()));
    return hit && hit->collider->Owner().tag == PlayerController::kTag;
}

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("m_IsDirection", &PlayerController::m_IsDirection)
        .Field("m_UpAnimationName", &PlayerController::m_UpAnimationName)
        .Field("m_DownAnimationName", &PlayerController::m_DownAnimationName)
        .Field("m_LeftAnimationName", &PlayerController::m_LeftAnimationName)
        .Field("m_RightAnimationName", &PlayerController::m_RightAnimationName)
        .Field("m_NormalAnimationName", &PlayerController::m_NormalAnimationName);
}

void PlayerController::OnStart() {
    m_Armature = Get<Armature>();
    m_BoxCollider = Get<BoxCollider3D>();
    m_DownClip = resources::Load<AudioClip>("Audios/Write/Down");
    const std::string& first = m_IsDirection ? m_DownAnimationName : m_NormalAnimationName;
    if (first.empty()) log::Warning("Animation Name is Null");
    Loop(first);
}

void PlayerController::Show(Vec3 startPos) {
    // A long walk back from the stroke before would miss the new start, and never end.
    EndWalk();
    m_StartPos = startPos;
    Owner().SetPosition({startPos.x, startPos.y + kDropHeight, 0});
    Owner().SetLocalScale(Vec3(1));
    m_IsShowPlayer = true;
}

void PlayerController::Hide() {
    Owner().SetLocalScale(Vec3(0));
    m_IsStartGame = false;
    m_IsChangeDirection = false;
}

void PlayerController::Move() {
    if (m_IsShowPlayer) DropIn();
    if (m_IsStartAction) WalkBack();
    // Tested after `WalkBack`, so a walk that ends in this frame lets the character be grabbed at
    // once.
    if (m_IsStartGame && !m_IsStartAction) Drag();
}

void PlayerController::DropIn() {
    const Vec3 position = Owner().Position() - Vec3(0, kDropSpeed * game_time::Delta(), 0);
    // The height test catches steps that jump over the close zone: at 60 frames a second a step is
    // about 0.12, more than the 0.05 allowed.
    const bool hasLanded = glm::distance(position, m_StartPos) < kCloseEnough || position.y <= m_StartPos.y;
    Owner().SetPosition(hasLanded ? m_StartPos : position);
    if (!hasLanded) return;
    m_IsStartGame = true;
    m_IsShowPlayer = false;
    AudioSource::PlayDetached(m_DownClip);
}

void PlayerController::WalkBack() {
    const float way = glm::distance(m_StartPos, m_GoPos);
    // The speed depends on the whole way, not on what is left, so it stays the same during a walk.
    // A way of 1 takes 0.5 s at speed 2; a way of 3 takes 0.6 s at speed 5.
    const float step = (way > kShortWay && way < kLongWay ? kStrollSpeed : kRunSpeed) * game_time::Delta();
    const Vec3 left = m_StartPos - Owner().Position();
    // A last step longer than the rest falls through and lands exactly on the start. It also keeps
    // a zero vector from being normalized.
    if (glm::length(left) > step) return Owner().SetPosition(Owner().Position() + glm::normalize(left) * step);
    Owner().SetPosition(m_StartPos);
    EndWalk();
}

void PlayerController::EndWalk() {
    // Undoes the switching off in `Release`.
    m_BoxCollider->SetEnabled(true);
    m_IsStartAction = false;
    Loop(m_DownAnimationName);
}

void PlayerController::Drag() {
    if (pointer::WasPressed() && IsPointedAt()) {
        // Each `PickupThing` copies this flag to its collider every frame, so pick-ups can be
        // touched only during a drag.
        GameController::_instance->IsTouchEnabled = true;
        m_IsChangeDirection = true;
        m_IsTouchUpEnabled = true;
    }
    // Releases of presses that began elsewhere are ignored; they would otherwise start a walk.
    // This comes before `Follow`, so the character no longer moves to the finger in the frame of
    // the release.
    if (pointer::WasReleased() && m_IsTouchUpEnabled) Release();
    if (m_IsChangeDirection) Follow();
}

void PlayerController::Release() {
    GameController& game = *GameController::_instance;
    game.IsTouchEnabled = false;
    m_IsChangeDirection = false;
    m_IsTouchUpEnabled = false;
    // After the end of the game the character stays where it was let go.
    if (game.IsGameOver()) return;

    m_BoxCollider->SetEnabled(false);
    m_GoPos = Owner().Position();
    m_IsStartAction = true;
    if (glm::distance(m_StartPos, m_GoPos) > kShortWay) SetDirection(m_StartPos);
}

void PlayerController::Follow() {
    const Vec3 finger = toolkit::TouchUtil::GetCurrentPlatformClickPosition();
    if (m_IsDirection) {
        // One blank name is enough to stop here, before the character is moved.
        if (std::ranges::count(DirectionAnimations(), "") > 0) return log::Warning("Animation Name is null");
        SetDirection(finger);
    }
    Owner().SetPosition(finger);
    // Updated on each frame of a drag, so `SetDirection` measures the move of one frame.
    m_FirstPos = finger;
}

void PlayerController::SetDirection(Vec3 point) {
    // A move of (0.05, 0.02) leads by 0.03 along x and gives Right. One of (0.02, 0.025) leads by
    // only 0.005 along y, so the old direction and animation stay, which avoids flicker on
    // diagonals.
    const Vec2 way = point - m_FirstPos;
    const float lead = std::abs(way.x) - std::abs(way.y);
    if (lead > kClearLead) {
        m_Direction = way.x > 0 ? Direction::Right : Direction::Left;
    } else if (-lead > kClearLead) {
        m_Direction = way.y > 0 ? Direction::Up : Direction::Down;
    } else {
        return;
    }
    Loop(DirectionAnimations()[static_cast<size_t>(m_Direction)]);
}

std::array<std::string, 4> PlayerController::DirectionAnimations() const {
    return {m_UpAnimationName, m_DownAnimationName, m_LeftAnimationName, m_RightAnimationName};
}

void PlayerController::Loop(const std::string& animation) {
    // `SetDirection` calls this frame after frame, and playing the same animation again would
    // restart it.
    if (!animation.empty() && animation != m_Armature->AnimationName()) m_Armature->Play(animation, Armature::kLoop);
}

}  // namespace pomari::minigames::tracing
