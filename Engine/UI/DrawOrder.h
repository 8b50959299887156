#pragma once
// The order in which the interface is drawn, which is also the order in which it is touched:
// what comes later lies on top. The window draws in this order and the pointer routing hit-tests
// in it, so the two never disagree.
//
// Root canvases go by sortOrder (equal orders in creation order). Inside a canvas the tree is
// walked depth first, parents before children, earlier siblings before later ones, except that
// an open Panel (see Panel.h) and everything under it is taken out of the walk and drawn after
// the rest of its canvas, or of the panel it is in, open panels in the order they were opened.
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Panel;
class World;

struct DrawnRect {
    GameObject* object;
    Rect rect;            // screen pixels, origin bottom-left
    const Canvas* canvas; // the root canvas of the tree
    const Panel* panel;   // the object's own open panel, or null
};

// Every active object with a RectTransform under an active root canvas, in drawing order. The
// root canvas objects come first in their trees, covering the screen.
std::vector<DrawnRect> drawOrder(const World& world);

} // namespace engine
