#pragma once
// The layout rectangle of an interface object. Its place is given relative to the rectangle of
// its parent: the anchors are normalised corners of the parent rectangle (0..1), and the offsets
// are distances in canvas units from those anchor points to the rectangle's own corners
// (offsetMin to the bottom-left, offsetMax to the top-right). anchoredPosition and sizeDelta
// are the same offsets seen from the pivot:
//     offsetMin = anchoredPosition - sizeDelta * pivot
//     offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// The parent rectangle is the one of the nearest ancestor that has a RectTransform; an object
// carrying a Canvas covers the whole screen whatever its own values. Canvas units become pixels
// through the root canvas's scale factor.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    Vec2 pivot() const { return pivot_; }
    // Keeps offsetMin and offsetMax, so the rectangle does not move.
    void setPivot(Vec2 p);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 o);
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 o);
    // Anchors and offsets in one call: the common way scene builders place a rectangle.
    void set(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);

    // The rectangle on the screen, in pixels (origin bottom-left, y up).
    Rect worldRect() const;

    // The rectangle inside a parent rectangle of `parent` pixels, with `scale` pixels per unit.
    Rect rectIn(Rect parent, float scale) const;
    // The nearest ancestor's (or own) root canvas, or null when the object is under none.
    Canvas* rootCanvas() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
};

} // namespace engine
