/*
 * Turns pointer input into strokes and decides whether each stays on the canvas. OnFrame passes a
 * press, its hold and its release to Press, Hold and Release, which share isHit, inside and
 * trunNext. An accepted stroke is saved as the new snapshot, moves the reward scene and the
 * gesture on and loads the next stroke's check data; a refused one is undone from the snapshot.
 * After a character's last stroke the database says whether the writing is over, and if so the
 * script disables itself.
 */
#include "minigames/writing/paint_controller.h"

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "toolkit/touch_util.h"

namespace pomari::minigames::CCWrite {
namespace {

using toolkit::TouchUtil;

const Registration<PaintController, SceneScript> kRegistration("PaintController");

constexpr float kEnoughCoverage = 0.4f;
constexpr float kTooWideBrush = 0.8f;
constexpr float kNarrowedBrush = 0.6f;
/// The start marker takes a press as far off as a small child's fingertip lands: 60 pixels on either side at the
/// design size. Much more, and the press at the end of the shortest stroke would start it backwards.
constexpr Vec2 kStartMarkerSize{1.2f};
constexpr float kStartMarkerDelay = 0.02f;
constexpr Color kInk{1, 0, 0, 1};

}  // namespace

void PaintController::Describe(Type<PaintController>& type) {
    type.Field("painter", &PaintController::painter)
        .Field("dBAccess", &PaintController::dBAccess)
        .Field("proChecker", &PaintController::proChecker)
        .Field("canTouch", &PaintController::canTouch)
        .Field("cookie", &PaintController::cookie)
        .Field("gesture", &PaintController::gesture)
        .Field("setting", &PaintController::setting)
        .Field("areaCache", &PaintController::areaCache)
        .Field("audioCache", &PaintController::audioCache);
}

void PaintController::InitGameStatus() {
    LinkIfEmpty(gesture);
    LinkIfEmpty(setting);
    LinkIfEmpty(areaCache);
    LinkIfEmpty(audioCache);
    // Without a pen material the painter has said so, and names itself at the first press.
    if (cookie && painter->penMat) painter->penMat->Set("_MainTex", cookie->texture);
    if (!isGuide) canTouch = true;
    CheckStroke(step);
    original_texture = std::make_shared<RenderTexture>(painter->renderTexWidth(), painter->renderTexHeight());
    // An exact comparison: a brush of 0.8 is narrowed, while one of 0.7 or 0.9 keeps its width.
    if (painter->brushScale == kTooWideBrush) painter->brushScale = kNarrowedBrush;
    After(kStartMarkerDelay, {this, [this] { StartMarker().size = kStartMarkerSize; }});
    painter->penColor = kInk;
}

void PaintController::OnFrame() {
    if (pointer::WasPressed() && canTouch) {
        Press();
    } else if (pointer::WasReleased() && _isMouseDown) {
        // Does not ask for canTouch, so a press that has begun is still closed when touching is
        // switched off meanwhile.
        Release();
    }
    if (pointer::IsHeld() && canTouch && isHit) Hold();
}

void PaintController::Press() {
    _isMouseDown = true;
    gesture->Drawing();
    const auto hit = physics::ObjectAt(TouchUtil::GetCurrentPlatformClickPosition());
    // _isMouseDown is already set, so a press beside the marker still reaches Release, which finds
    // trunNext false and wipes.
    if (!hit || !hit->name.ends_with("start")) return;
    isHit = inside = true;
    // Hold takes a hit on any collider as being inside, so the marker must not answer during the
    // stroke. Release enables it again.
    StartMarker().SetEnabled(false);
    painter->ClickDraw(pointer::Position(), Camera::Main(), nullptr, painter->brushScale);
    areaCache->GetPolygonCollider2D(step)->SetEnabled(true);
    setting->player1->PlayClip(audioCache->GetAudioClip(step));
}

void PaintController::Hold() {
    painter->Drawing(pointer::Position(), Camera::Main(), nullptr, true);
    proChecker->Drawing(pointer::Position(), Camera::Main());
    // Latched until the release: once coverage has reached the threshold, later readings do not
    // matter.
    if (proChecker->Progress() >= kEnoughCoverage && !std::exchange(trunNext, true)) log::Info("next");
    // Leaving the area once is enough to refuse the stroke; coming back does not set inside again.
    if (inside && !physics::ColliderAt(TouchUtil::GetCurrentPlatformClickPosition())) {
        inside = false;
        log::Info("out");
    }
}

void PaintController::Release() {
    _isMouseDown = false;
    painter->EndDraw();
    proChecker->EndDraw();
    // Must come before UpdateStatus, which changes step: the index would then name another
    // stroke's area and leave this one enabled.
    areaCache->GetPolygonCollider2D(step)->SetEnabled(false);
    log::Info("trunNext: {}", trunNext);
    log::Info("inside: {}", inside);
    if (trunNext && inside) {
        UpdateStatus(0);
    } else {
        Wipe();
    }
    isHit = inside = trunNext = false;
    StartMarker().SetEnabled(true);
}

void PaintController::UpdateStatus(int id) {
    log::Info("调用id: {}", id);
    log::Info("step: {}", step);
    original_texture->CopyFrom(*painter->renderTexture());
    // Called while step and the database still stand at this stroke, since PlayAnim works out from
    // both whether it is the last.
    setting->PlayAnim(step);
    gesture->NextPath();
    // With 3 strokes, steps 0 and 1 go on to 1 and 2; step 2 fails 2 < 2 and ends the character.
    if (step < dBAccess->Count() - 1) {
        CheckStroke(++step);
        log::Info("update next");
        return;
    }
    step = 0;
    bool isOver = false;
    dBAccess->UpdateDB(*proChecker, isOver);
    if (!isOver) return;
    SetEnabled(false);
    gesture->PlayStarEffect(TouchUtil::GetCurrentPlatformClickPosition());
}

void PaintController::Wipe() {
    proChecker->Reset();
    gesture->InitPathMove(1);
    // Brings back the whole canvas, so with two strokes accepted, a refused third leaves those
    // two.
    painter->renderTexture()->CopyFrom(*original_texture);
}

void PaintController::CheckStroke(int stroke) {
    proChecker->checkData = dBAccess->dataCache().GetPainterCheckData(stroke);
    // Follows the new check data, so that progress starts afresh on it.
    proChecker->Reset();
}

}  // namespace pomari::minigames::CCWrite
