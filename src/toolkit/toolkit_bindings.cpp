// The toolkit's static helpers, for level scripts.

#include "engine/scene/scene_object.h"
#include "engine/script/script_tween.h"
#include "toolkit/touch_util.h"
#include "toolkit/tween_util.h"

namespace pomari::toolkit {
namespace {

const Registration<TweenUtil> kTweenUtil("TweenUtil", [](auto& type) {
    // A parameter with a value may be left out by a script, while a bare name has to be given. By
    // default a tween has a time of 1, eases linearly and does not loop.
    const Parameter time{"time", 1}, text{"completeparams", ""}, ease{"easeType", EaseType::linear},
        loop{"loopType", LoopType::none};
    const auto add = [&](const char* name, auto start, const char* goal) {
        // The names follow the order of the C++ parameters in `TweenUtil`, so a change of order
        // there has to be made here too. Only the third name differs between these tweens.
        type.Function(name, start, {"go", "target", goal, time, {"speed", 0}, text, ease, loop});
    };
    add("MoveTo", &ScriptTween<&TweenUtil::MoveTo>::Start, "position");
    add("MoveFrom", &ScriptTween<&TweenUtil::MoveFrom>::Start, "position");
    add("ScaleTo", &ScriptTween<&TweenUtil::ScaleTo>::Start, "scale");
    add("ScaleFrom", &ScriptTween<&TweenUtil::ScaleFrom>::Start, "scale");
    // For the Add and By forms the third value is a change, not a goal: from a scale of 2, an
    // amount of 3 leads to 5 with `ScaleAdd` and to 6 with `ScaleBy`.
    add("ScaleAdd", &ScriptTween<&TweenUtil::ScaleAdd>::Start, "amount");
    add("ScaleBy", &ScriptTween<&TweenUtil::ScaleBy>::Start, "amount");
    add("RotateTo", &ScriptTween<&TweenUtil::RotateTo>::Start, "rotation");
    add("RotateFrom", &ScriptTween<&TweenUtil::RotateFrom>::Start, "rotation");
    add("RotateAdd", &ScriptTween<&TweenUtil::RotateAdd>::Start, "amount");
    // Counted in whole turns, so 0.5 is 180 degrees.
    add("RotateBy", &ScriptTween<&TweenUtil::RotateBy>::Start, "amount");
    add("FadeTo", &ScriptTween<&TweenUtil::FadeTo>::Start, "alpha");
    add("FadeFrom", &ScriptTween<&TweenUtil::FadeFrom>::Start, "alpha");
    // Bound on its own, since it takes two numbers in place of one goal and has no speed.
    type.Function("ValueTo", &ScriptTween<&TweenUtil::ValueTo>::Start,
                  {"go", "target", "from", "to", time, text, ease, loop});
});

const Registration<TouchUtil> kTouchUtil("TouchUtil", [](auto& type) {
    type.Function("GetCurrentPlatformClickPosition", &TouchUtil::GetCurrentPlatformClickPosition,
                  {{"camera", nullptr}});
});

}  // namespace
}  // namespace pomari::toolkit
