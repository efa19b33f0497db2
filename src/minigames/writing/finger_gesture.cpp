/*
 * Loops a hand along the current stroke: press, travel, lift, and back to the start.
 * `InitPathMove` restarts that loop and places the end markers, `Drawing` stops it and hides the
 * hand, and `NextPath` moves `step` on before restarting. The routine sets the pace, while a
 * separate tween moves `finger`.
 */
#include "minigames/writing/finger_gesture.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "toolkit/tween_path.h"

namespace pomari::minigames::CCWrite {
namespace {

const Registration<FingerGesture, SceneScript> kRegistration("FingerGesture");

constexpr const char* kPressDown = "1";
constexpr const char* kLift = "2";
constexpr Vec3 kHandScale{0.5f, 0.5f, 1};

}  // namespace

void FingerGesture::Describe(Type<FingerGesture>& type) {
    type.Field("finger", &FingerGesture::finger)
        .Field("paths", &FingerGesture::paths)
        .Field("playOnAwake", &FingerGesture::playOnAwake);
}

void FingerGesture::OnStart() {
    touch_start = SceneObject::Find("touch_start");
    touch_end = SceneObject::Find("touch_end");
    guide_finger = SceneObject::Find("guide")->Get<Armature>();
    star = SceneObject::Find("star");
    guide_finger->Owner().SetLocalScale(kHandScale);
    // `ResetTouch` moves the end marker for each stroke, and the star goes with it as its child.
    star->SetParentInPlace(touch_end);
    star->SetActive(false);
    // The object's own picture is hidden because the animated hand, attached below, is what should
    // be seen.
    if (const auto picture = finger->Get<SpriteRenderer>()) picture->SetEnabled(false);
    guide_finger->Owner().SetParentInPlace(finger);
    if (playOnAwake) InitPathMove(0);
}

void FingerGesture::InitPathMove(int id) {
    log::Info("path调用id: {}", id);
    // The routine and the tween are stopped separately: without the second stop, the old move
    // would go on pulling the hand along.
    fingerSteps.Stop();
    tween::Stop(*finger);
    finger->SetActive(true);
    log::Info("显示finger");
    ResetTouch();
    fingerSteps = StartRoutine(ShowStroke());
}

void FingerGesture::Drawing() {
    fingerSteps.Stop();
    tween::Stop(*finger);
    finger->SetActive(false);
    log::Info("隐藏finger");
}

void FingerGesture::NextPath() {
    // The signed size matters for an empty list: 0 >= -1 returns, where an unsigned size would
    // wrap round to a huge number. With two strokes, `step` stops at 1.
    if (step >= std::ssize(paths) - 1) return;
    ++step;
    InitPathMove(-1);
}

void FingerGesture::ResetTouch() {
    touch_start->SetPosition(GetStartPosition());
    touch_end->SetPosition(GetEndPosition());
}

void FingerGesture::PlayStarEffect(Vec3 pos) {
    star->SetPosition(pos);
    PlayStarEffect();
}

void FingerGesture::PlayStarEffect() {
    star->SetActive(true);
    star->Get<Armature>()->Play("1", 1);
}

Routine FingerGesture::ShowStroke() {
    while (true) {
        finger->SetPosition(GetStartPosition());
        co_await guide_finger->PlayRound(kPressDown);
        // The move's duration is awaited, so the hand lifts when it arrives.
        co_await Seconds(tween::MoveAlong(*finger, Nodes(), {.speed = paths[step].speed}));
        co_await guide_finger->PlayRound(kLift);
    }
}

std::vector<Vec3> FingerGesture::Nodes() const {
    const std::string& name = paths.at(step).name;
    auto nodes = toolkit::TweenPath::GetPath(name);
    // An empty path is refused too, because the start and end positions take its first and last
    // node.
    if (!nodes || nodes->empty()) throw Error("The stroke \"{}\" has no path", name);
    return std::move(*nodes);
}

}  // namespace pomari::minigames::CCWrite
