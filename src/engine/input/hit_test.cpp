#include "engine/input/hit_test.h"

namespace pomari {

Handle<SceneObject> HitTest::At(Vec2 point) const { return InterfaceAt(point); }

Handle<SceneObject> HitTest::InterfaceAt(Vec2 point) const {
    for (auto item = visuals.Items().rbegin(); item != visuals.Items().rend(); ++item) {
        if (item->state.clip.Contains(point) && item->visual->TakesPress(Apply(Inverse(item->state.toScreen), point))) {
            return item->visual->Owner();
        }
    }
    return {};
}

}  // namespace pomari
