#include "TouchField/FixedTouchField.h"

void FixedTouchField::onPointerDown(const engine::PointerEvent&) {
    TouchDist = {};
}

// The last drag of a frame stands; drags are not added up.
void FixedTouchField::onDrag(const engine::PointerEvent& e) {
    TouchDist = e.delta;
}

void FixedTouchField::onPointerUp(const engine::PointerEvent&) {
    TouchDist = {};
}

void FixedTouchField::lateUpdate() {
    TouchDist = {};
}
