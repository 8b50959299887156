#pragma once
// A touch look area: holds the drag of the current frame, which the player controller reads in
// its frame step. Cleared after every frame, so a finger that rests turns nothing.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerHandler.h"

class FixedTouchField : public engine::Behaviour, public engine::PointerHandler {
public:
    // Screen pixels, y up; (0, 0) when the area was not dragged in this frame.
    engine::Vec2 TouchDist;

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void lateUpdate() override;
};
