#pragma once

#include "minigames/writing/db_access.h"
#include "minigames/writing/finger_gesture.h"
#include "minigames/writing/other_setting.h"
#include "toolkit/paint/painter.h"

namespace pomari::minigames::CCWrite {

/// Judges each stroke. One that starts on the marker, stays in its area and covers enough is kept; any other is wiped.
class PaintController : public SceneScript {
public:
    static void Describe(Type<PaintController>& type);

    void InitGameStatus();

    Handle<toolkit::Painter> painter;
    bool canTouch = false;
    /// The start guide is running, and will set `canTouch`. Read once, at the start.
    bool isGuide = false;

private:
    void OnStart() override { InitGameStatus(); }
    void OnFrame() override;

    void Press();
    void Hold();
    void Release();
    void UpdateStatus(int id);
    void Wipe();
    void CheckStroke(int stroke);
    BoxCollider2D& StartMarker() const { return *gesture->touch_start->Get<BoxCollider2D>(); }

    Handle<DBAccess> dBAccess;
    Handle<toolkit::PainterProgressChecker> proChecker;
    /// The pen's stamp, in place of its material's.
    std::shared_ptr<Sprite> cookie;
    Handle<FingerGesture> gesture;
    Handle<OtherSetting> setting;
    Handle<AreaCache> areaCache;
    Handle<AudioCache> audioCache;

    /// The stroke within the current character, from 0.
    int step = 0;
    bool _isMouseDown = false;
    /// The press hit the start marker, so it paints.
    bool isHit = false;
    /// And it has not left the stroke's area since.
    bool inside = false;
    /// It has covered enough.
    bool trunNext = false;
    /// The canvas as it was after the last accepted stroke.
    std::shared_ptr<RenderTexture> original_texture;
};

}  // namespace pomari::minigames::CCWrite
