/*
 * Keeps the enabled cameras in one list and maps between world units and screen pixels. The views
 * come from one helper, and points and rays on the screen go back through its inverse. Enabling
 * appends to the list and disabling removes from it, so the main camera is the list's last entry.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Camera, Component> kRegistration("Camera");

constexpr float kRayStartDepth = -1000;

std::vector<Handle<Camera>> cameras;

// Scales by pixels per world unit, then shifts so that `center` lands mid-screen. On 800 x 600
// with a half height of 5 the scale is 60, and a centre of (2, 0) gives an offset of (280, 300).
Matrix ViewOf(Vec2 center, float halfHeight) {
    const float scale = screen::Size().y / (2 * halfHeight);
    return Compose(Vec3(screen::Size() / 2.0f - center * scale, 0), Vec3(0), Vec3(scale, scale, 1));
}

Ray RayThrough(const Matrix& view, Vec2 point) { return {{Apply(Inverse(view), point), kRayStartDepth}}; }

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("halfHeight", &Camera::halfHeight)
        .Field("background", &Camera::background)
        .Method("ScreenToWorld", &Camera::ScreenToWorld, {"point"})
        .Method("WorldToScreen", &Camera::WorldToScreen, {"point"})
        .Property("aspect", &Camera::Aspect)
        .StaticProperty("Main", &Camera::Main);
}

Handle<Camera> Camera::Main() { return cameras.empty() ? nullptr : cameras.back(); }

Matrix Camera::MainView() { return Main() ? Main()->View() : ViewOf(Vec2(0), kDesignHalfHeight); }

Ray Camera::MainRay(Vec2 point) { return RayThrough(MainView(), point); }

Matrix Camera::View() const { return ViewOf(Owner().Position(), halfHeight); }

float Camera::Aspect() const { return screen::Size().x / screen::Size().y; }

Vec3 Camera::ScreenToWorld(Vec2 point) const { return {Apply(Inverse(View()), point), 0}; }

Ray Camera::ScreenRay(Vec2 point) const { return RayThrough(View(), point); }

Vec2 Camera::WorldToScreen(Vec3 point) const { return Apply(View(), Vec2(point)); }

void Camera::OnEnable() { cameras.emplace_back(this); }

// When the main camera goes, the one enabled before it takes over.
void Camera::OnDisable() { std::erase(cameras, Handle<Camera>(this)); }

}  // namespace pomari
