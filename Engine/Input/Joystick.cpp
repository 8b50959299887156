/*
 * Turns pointer positions into a stick value kept in input_, and reads it back raw or snapped for
 * each axis. Pointer down and drag both go through pull, which overwrites the value from the
 * finger's absolute position, so earlier events leave no trace.
 */
#include "Engine/Input/Joystick.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

namespace {
// An axis snaps to 0 when the pull lies within 22.5 degrees of the other axis.
float snapAxis(float along, float across) {
    if (along == 0) return 0;
    // A pull of (0.3, 0.9) lies about 71.6 degrees from x, past 67.5, so x reads 0; y, at 18.4
    // degrees, reads 1.
    const float fromAxis = std::atan2(std::fabs(across), std::fabs(along)) * kRad2Deg;
    if (fromAxis > 67.5f) return 0;
    return along > 0 ? 1.f : -1.f;
}
} // namespace

float Joystick::horizontal() const {
    return snapX_ ? snapAxis(input_.x, input_.y) : input_.x;
}
float Joystick::vertical() const {
    return snapY_ ? snapAxis(input_.y, input_.x) : input_.y;
}

// Undoes pull for values up to length 1; a longer one would come back cut.
Vec2 Joystick::screenPointFor(Vec2 value) const {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return {};
    const Rect r = rt->worldRect();
    return {r.x + r.width * 0.5f * (1 + value.x), r.y + r.height * 0.5f * (1 + value.y)};
}

void Joystick::pull(Vec2 screenPoint) {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->worldRect();
    const Vec2 radius{r.width * 0.5f, r.height * 0.5f};
    if (radius.x <= 0 || radius.y <= 0) return;
    const Vec2 centre{r.x + radius.x, r.y + radius.y};
    Vec2 v{(screenPoint.x - centre.x) / radius.x, (screenPoint.y - centre.y) / radius.y};
    if (v.length() > 1) v = v.normalized();
    input_ = v;
}

void Joystick::onPointerDown(const PointerEvent& e) {
    pull(e.position);
}
void Joystick::onDrag(const PointerEvent& e) {
    pull(e.position);
}
void Joystick::onPointerUp(const PointerEvent&) {
    input_ = {};
}
// A stick that disappears under the finger must not keep the player walking.
void Joystick::onDisable() {
    input_ = {};
}

} // namespace engine
