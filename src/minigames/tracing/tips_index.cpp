/*
 * Grows the stroke markers one at a time. `ShowIndex` picks the next one, and `OnFrame` enlarges
 * it until it is full size, then lets go of it.
 */
#include "minigames/tracing/tips_index.h"

#include "engine/core/game_time.h"
#include "engine/render/sprite_renderer.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<TipsIndex, SceneScript> kRegistration("TipsIndex");

constexpr float kGrowthRate = 5;
constexpr float kCloseEnough = 0.05f;

}  // namespace

void TipsIndex::OnCreate() {
    for (const auto& sprite : Owner().GetAllBelow<SpriteRenderer>()) m_TipsIndexs.push_back(sprite->OwnerHandle());
}

void TipsIndex::ShowIndex() {
    if (m_CurrentIndex < m_TipsIndexs.size()) m_CurrentTips = m_TipsIndexs[m_CurrentIndex++];
}

void TipsIndex::OnFrame() {
    if (!m_CurrentTips) return;
    // Each frame closes a share of the remaining gap: with frames of 0.02 s the scale goes 0, 0.1,
    // 0.19. Such steps only approach 1, hence the snap below.
    const Vec3 scale = glm::mix(m_CurrentTips->LocalScale(), Vec3(1), game_time::Delta() * kGrowthRate);
    const bool isGrown = glm::distance(scale, Vec3(1)) < kCloseEnough;
    m_CurrentTips->SetLocalScale(isGrown ? Vec3(1) : scale);
    if (isGrown) m_CurrentTips = nullptr;
}

}  // namespace pomari::minigames::tracing
