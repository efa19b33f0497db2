/*
 * Flies two figures in over a fading sky, lets them hover, and flies them out again.
 * `TransitionInit` computes the hover places that the loops use later. The end of Zuv's arrival
 * reaches `OnTweenComplete`, which starts both loops and, half a second later, `ShowComplete`; the
 * end of Zuv's exit leads to `HideComplete`.
 */
#include "loading/transitions/transition_game.h"

#include "engine/core/log.h"
#include "shell/application_util.h"
#include "toolkit/tween_util.h"

namespace pomari::loading {
namespace {

using shell::ApplicationUtil;
using toolkit::TweenUtil;

const Registration<TransitionGame, TransitionBehaviour> kRegistration("TransitionGame");

constexpr const char* kArrived = "MoveZuvComplete";
constexpr const char* kLeft = "RemoveZuvComplete";

constexpr float kSkySeconds = 0.6f;
constexpr float kArriveSeconds = 1.3f;
constexpr float kCoverDelay = 0.5f;
constexpr float kLeaveSeconds = 0.75f;
constexpr float kZuvHoverSeconds = 2.5f;
constexpr float kPimHoverSeconds = 3.5f;

constexpr float kHoverReach = 30;
// From the middle of the screen; Zuv's is in screen pixels, all others in design pixels.
const Vec3 kZuvPlace(-100, 0, 0);
const Vec3 kPimPlace(200, 46, 0);
// From the lower left corner.
const Vec3 kZuvExit(1611.5f, -201, 0);
const Vec3 kPimExit(1713.5f, 134, 0);

}  // namespace

void TransitionGame::Describe(Type<TransitionGame>& type) {
    type.Field("sky", &TransitionGame::sky)
        .Field("zuv", &TransitionGame::zuv)
        .Field("pim", &TransitionGame::pim)
        .Method("OnTweenComplete", &TransitionGame::OnTweenComplete);
}

void TransitionGame::TransitionInit() {
    const float scale = ApplicationUtil::GetScaleFactor();
    const Vec3 middle(Vec2(Owner().Parent()->Position()), 0);
    offset = kHoverReach * scale;
    // With a scale of 2, `offset` is 60 and Pim hovers at the middle plus (400, 92), while Zuv
    // stays at the middle plus (-100, 0).
    zuvBeginPosition = middle + kZuvPlace;
    pimBeginPosition = middle + kPimPlace * scale;

    tween::FadeFrom(*sky, 0, {.time = kSkySeconds});
    TweenUtil::MoveTo(zuv, Owner(), zuvBeginPosition, kArriveSeconds, 0, kArrived);
    TweenUtil::MoveTo(pim, Owner(), pimBeginPosition, kArriveSeconds, 0, "MovePimComplete");
    Say("Loading/game");
}

void TransitionGame::HideTransition() {
    TransitionBehaviour::HideTransition();
    const float scale = ApplicationUtil::GetScaleFactor();
    tween::FadeTo(*sky, 0, {.time = kSkySeconds});
    TweenUtil::MoveTo(zuv, Owner(), kZuvExit * scale, kLeaveSeconds, 0, kLeft);
    // Names no completion text, so Zuv's exit alone ends the transition.
    TweenUtil::MoveTo(pim, Owner(), kPimExit * scale, kLeaveSeconds);
}

void TransitionGame::OnTweenComplete(const std::string& text) {
    if (text == kLeft) HideComplete();
    if (text != kArrived || animStep == Step::Covered) return;
    // Set before the cover delay rather than after it, so that a second arrival text starts
    // neither the loops nor the timer again.
    animStep = Step::Covered;
    log::Info("PlayAudio game");
    LoopZuv();
    LoopPim();
    After(kCoverDelay, {this, &TransitionGame::ShowComplete});
}

void TransitionGame::Hover(SceneObject& flier, Vec3 around, float seconds) const {
    const Vec3 reach(offset, offset, 0);
    // Around (100, 0) with an offset of 30 the path is (100, 0), (70, -30), (100, 0), (130, 30),
    // (100, 0). It ends where it starts, so the loop repeats without a jump.
    tween::MoveAlong(flier, {around, around - reach, around, around + reach, around},
                     {.time = seconds, .loop = LoopType::loop});
}

void TransitionGame::LoopZuv() const { Hover(*zuv, zuvBeginPosition, kZuvHoverSeconds); }

void TransitionGame::LoopPim() const { Hover(*pim, pimBeginPosition, kPimHoverSeconds); }

}  // namespace pomari::loading
