/*
 * A pick-up that animates its own scale and registers being collected. `Show` and `Hide` only
 * raise `m_IsStartAction`; `OnFrame` then runs `Pop` until the move ends, and `m_IsShowing` tells
 * which way it goes. A valid contact marks it collected and calls `Hide`.
 */
#include "minigames/tracing/pickup_thing.h"

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider_3d.h"
#include "minigames/tracing/game_controller.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<PickupThing, SceneScript> kRegistration("PickupThing");

constexpr float kPopsPerSecond = 2.5f;
constexpr float kCloseEnough = 0.05f;

}  // namespace

void PickupThing::OnStart() {
    m_BoxCollider = Get<BoxCollider3D>();
    m_PickupClip = resources::Load<AudioClip>("Audios/Write/Pickup");
}

void PickupThing::Show(Handle<PickupThing> lastThing) {
    m_LastThing = lastThing;
    if (!m_IsShowing) m_IsStartAction = true;
}

void PickupThing::Hide() {
    if (!m_IsShowing || m_IsStartAction) return;
    m_IsStartAction = true;
    AudioSource::PlayDetached(m_PickupClip);
}

void PickupThing::OnContact(const Contact& contact) {
    if (contact.phase != Contact::Phase::Enter || !contact.isTrigger) return;
    if (!IsTriggerEnabledForShow || contact.other.Owner().tag != PlayerController::kTag) return;
    // The first pick-up has no predecessor and can be taken at once; the others wait for theirs.
    if (m_LastThing && !m_LastThing->IsTrigger) return;
    IsTrigger = true;
    Hide();
}

void PickupThing::OnFrame() {
    if (m_IsStartAction) Pop();
    m_BoxCollider->SetEnabled(GameController::_instance->IsTouchEnabled);
}

void PickupThing::Pop() {
    const Vec3 from = m_IsShowing ? ShowActionTarget : Vec3(0);
    const Vec3 to = m_IsShowing ? Vec3(0) : ShowActionTarget;
    // At 2.5 a second a full pop lasts 0.4 s. The cap stops the scale from overshooting, and at 1
    // it equals `to`, so the pop must end.
    m_ActionTime = std::min(1.0f, m_ActionTime + game_time::Delta() * kPopsPerSecond);
    Owner().SetLocalScale(glm::mix(from, to, m_ActionTime));
    if (glm::distance(Owner().LocalScale(), to) >= kCloseEnough) return;

    if (m_IsShowing) Owner().SetLocalScale(Vec3(0));
    m_IsShowing = !m_IsShowing;
    m_IsStartAction = false;
    m_ActionTime = 0;
}

}  // namespace pomari::minigames::tracing
