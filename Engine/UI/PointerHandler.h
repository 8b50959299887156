#pragma once
// Pointer events of the interface, for behaviours that react to touches on their rectangle
// (buttons, sliders, the joystick, the game's touch look areas). A behaviour takes part by also
// deriving from PointerHandler:
//     class LookArea : public engine::Behaviour, public engine::PointerHandler { ... };
// PointerInput routes each pointer to the first active and enabled handler on the object of the
// topmost graphic under it, or on that object's nearest ancestor that has one. That handler then
// receives every event of the pointer until it is lifted (while it stays active and enabled).
#include "Engine/Core/Math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;      // screen pixels, origin bottom-left, y up
    Vec2 delta;         // onDrag: movement since the previous frame (or since the press)
    Vec2 pressPosition; // where the pointer went down
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    // At most once per pointer and frame, with the whole movement of the frame.
    virtual void onDrag(const PointerEvent&) {}
    // Always to the handler that took the press, wherever the pointer is lifted.
    virtual void onPointerUp(const PointerEvent&) {}
    // After onPointerUp, when the pointer is lifted over the same handler that took the press.
    virtual void onPointerClick(const PointerEvent&) {}
};

} // namespace engine
