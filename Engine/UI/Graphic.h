#pragma once
// What the interface draws on a rectangle: a colour, and whether the drawing receives touches.
// A graphic receives touches while its object is active, the behaviour is enabled and
// raycastTarget is on; the touch then goes to the first pointer handler on its object or above.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    bool receivesTouches() const { return raycastTarget_ && isActiveAndEnabled(); }

protected:
    Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

private:
    Color color_;
    bool raycastTarget_;
};

} // namespace engine
