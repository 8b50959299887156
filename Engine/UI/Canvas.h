#pragma once
// The root of a tree of interface rectangles, drawn over the whole screen (screen-space
// overlay). Canvases are drawn in order of sortOrder (equal orders in creation order); inside
// a canvas, later siblings and children are drawn over earlier ones, and open panels over all
// the rest (DrawOrder.h). What is drawn on top receives the touch (see PointerInput). A Canvas
// below another canvas is laid out as a plain rectangle of its parent's tree.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    // With a reference resolution, canvas units scale with the screen: the scale factor blends
    // (logarithmically) between width / referenceWidth (match 0) and height / referenceHeight
    // (match 1). Without one (0, 0) a unit is a pixel.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = mathf::clamp01(m); }
    // Expand instead: the smaller of the two ratios, so the canvas is never smaller than the
    // reference in either direction and a layout made for it fits a screen of any shape.
    bool expand() const { return expand_; }
    void setExpand(bool on) { expand_ = on; }
    float scaleFactor() const;

    // True when no ancestor carries a Canvas.
    bool isRoot() const;

private:
    int sortOrder_ = 0;
    Vec2 referenceResolution_{0, 0};
    float match_ = 0;
    bool expand_ = false;
};

} // namespace engine
