/*
 * Turns anchors, offsets and a pivot into a pixel rectangle. The offset setters and setPivot go
 * through set, which stores size and pivot position; the offsets are derived from these at each
 * read. worldRect takes the scale from the root canvas and resolves the ancestor rectangles first,
 * caching nothing.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Screen.h"

namespace engine {

namespace {
Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
} // namespace

void RectTransform::setPivot(Vec2 p) {
    // Both corners are read before pivot_ changes, because they are computed from it.
    const Vec2 lo = offsetMin(), hi = offsetMax();
    pivot_ = p;
    set(anchorMin_, anchorMax_, lo, hi);
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - mul(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + mul(sizeDelta_, Vec2(1, 1) - pivot_);
}

void RectTransform::setOffsetMin(Vec2 o) {
    set(anchorMin_, anchorMax_, o, offsetMax());
}
void RectTransform::setOffsetMax(Vec2 o) {
    set(anchorMin_, anchorMax_, offsetMin(), o);
}

void RectTransform::set(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = offsetMax - offsetMin;
    // Uses the size just stored: offsets 10 and 110 with pivot 0.5 give size 100 and position 60.
    anchoredPosition_ = offsetMin + mul(sizeDelta_, pivot_);
}

Rect RectTransform::rectIn(Rect parent, float scale) const {
    const Vec2 lo{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    const Vec2 hi{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    // Only offsets are scaled: in a parent 800 wide at x 0, anchors 0 and 1 with offsets 10 and
    // -10 at scale 2 span 20 to 780.
    const Vec2 a = lo + offsetMin() * scale;
    const Vec2 b = hi + offsetMax() * scale;
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* root = nullptr;
    // Runs on to the top of the tree, so the outermost canvas wins.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

namespace {
// Every rectangle of one tree shares its root canvas's scale, so it is found once per call, not
// once per ancestor (the window driver places every rectangle on every frame).
Rect placed(const RectTransform& rt, Rect screen, float scale) {
    const GameObject& o = rt.gameObject();
    // Ends the recursion; a canvas that is not root is placed like any other rectangle.
    if (const Canvas* own = o.getComponent<Canvas>(); own && own->isRoot()) return screen;
    const RectTransform* parentRect = nullptr;
    for (const GameObject* p = o.parent(); p && !parentRect; p = p->parent())
        parentRect = p->getComponent<RectTransform>();
    return rt.rectIn(parentRect ? placed(*parentRect, screen, scale) : screen, scale);
}
} // namespace

Rect RectTransform::worldRect() const {
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    const Canvas* canvas = rootCanvas();
    return placed(*this, screen, canvas ? canvas->scaleFactor() : 1.f);
}

} // namespace engine
