#pragma once
// The on-screen movement stick. A finger that goes down on the stick's rectangle (through a
// graphic on it or below it) pulls the stick from the rectangle's centre: each axis is the
// distance from the centre over half the rectangle's size on that axis, and a pull longer than 1
// is cut to length 1. Lifting the finger returns the stick to (0, 0).
//
// With snapping on for an axis, that axis reads -1, 0 or +1: 0 when the pull lies within 22.5
// degrees of the other axis (or there is no pull), otherwise the sign of the pull on it. The two
// axes snap independently, so snapping both gives eight directions.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class Joystick : public Behaviour, public PointerHandler {
public:
    float horizontal() const;
    float vertical() const;
    Vec2 direction() const { return {horizontal(), vertical()}; }
    // The pull before snapping.
    Vec2 rawInput() const { return input_; }

    bool snapX() const { return snapX_; }
    void setSnapX(bool on) { snapX_ = on; }
    bool snapY() const { return snapY_; }
    void setSnapY(bool on) { snapY_ = on; }

    // The screen point at which a finger holds the stick at `value` (each axis -1..1).
    Vec2 screenPointFor(Vec2 value) const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    void pull(Vec2 screenPoint);

    Vec2 input_;
    bool snapX_ = false;
    bool snapY_ = false;
};

} // namespace engine
