/*
 * During a drag the content follows the pointer while the late update measures its speed. After
 * the release the same update spends that speed as a glide and draws the content back into its
 * range. The range is worked out afresh from the rectangles of content and parent, so a change of
 * size needs no notice.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace pomari {
namespace {

const Registration<ScrollView, Visual> kRegistration("ScrollView");

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestSpeed = 5;
/// The share of the way to its goal that the measured speed, or content beyond its ends, goes in a frame.
constexpr float kSmoothing = 0.25f;
/// How far the content can be pulled beyond its ends.
constexpr float kMaxStretch = 120;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("inertia", &ScrollView::inertia)
        .Field("elastic", &ScrollView::elastic);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = (range.max - content->AnchoredPosition()) / range.Size();
    // Picks by axis, so one without room to scroll gives 0 in place of the result of a division by
    // zero.
    return glm::mix(Vec2(0), travelled, glm::greaterThan(range.Size(), Vec2(0)));
}

bool ScrollView::TakesPress(Vec2 local) const { return Owner().LocalRect().Contains(local); }

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) { velocity = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    isDragging = true;
    velocity = Vec2(0);
    dragStart = lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const SceneObject& viewport = *content->Parent();
    // Both points are taken in the viewport, which stays put while the content moves. The pull is
    // added to the position at the start, so no error builds up over the drag.
    const Vec2 pulled =
        Canvas::ScreenToLocal(viewport, event.position) - Canvas::ScreenToLocal(viewport, event.pressPosition);
    const Vec2 wanted = dragStart + pulled * Axes();
    const Vec2 beyond = wanted - WithinRange(wanted);
    // The further the pull, the less it gives: 120 beyond the end shows as 60, and 120 is never
    // reached.
    const Vec2 stretch = elastic ? beyond * kMaxStretch / (glm::abs(beyond) + kMaxStretch) : Vec2(0);
    content->SetAnchoredPosition(wanted - beyond + stretch);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
    if (!inertia) velocity = Vec2(0);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    if (isDragging) {
        // A blend over several frames, so one jerky frame does not decide the flick, and a pointer
        // held still before the release lets the speed die down.
        velocity =
            glm::mix(velocity, (position - std::exchange(lastPosition, position)) / game_time::kTick, kSmoothing);
        return;
    }
    velocity *= glm::length(velocity) < kRestSpeed ? 0 : std::pow(kSpeedLeftAfterASecond, game_time::kTick);
    position += velocity * game_time::kTick;
    const Vec2 beyond = position - WithinRange(position);
    if (beyond != Vec2(0)) {
        velocity /= 2;
        // An elastic content goes back a quarter of the way each frame, from 40 beyond to 30, and
        // the last unit at once. This needs no speed, so it works without inertia too.
        position -= !elastic || glm::length(beyond) < 1 ? beyond : beyond * kSmoothing;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = Vec2(0);
}

Rect ScrollView::Range() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect bounds = Apply(content->LocalMatrix(), content->LocalRect());
    // The position at which the lower left corners of content and view meet. A content 500 wide in
    // a view of 300 can move from there to 200 further left.
    const Vec2 start = content->AnchoredPosition() + view.min - bounds.min;
    const Vec2 spare = bounds.Size() - view.Size();
    // Content that is smaller than the view rests at its left and top.
    const Vec2 rest = start + Vec2(0, glm::max(-spare.y, 0.0f));
    return {rest - glm::max(spare, 0.0f), rest};
}

Vec2 ScrollView::WithinRange(Vec2 position) const {
    const Rect range = Range();
    // An axis that does not scroll keeps its position, even outside the range.
    return glm::mix(position, glm::clamp(position, range.min, range.max), glm::bvec2(horizontal, vertical));
}

void ScrollView::SetNormalized(int axis, float value) {
    Vec2 position = content->AnchoredPosition();
    // Turned round because the content moves against the view: 0 gives the range's maximum, 1 its
    // minimum.
    position[axis] = Range().At(Vec2(1 - value))[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

}  // namespace pomari
