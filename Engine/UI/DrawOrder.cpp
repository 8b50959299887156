/*
 * Flattens the active interface trees into one list, bottom to top. drawOrder sorts the root
 * canvases and starts a Walk on each; layer and tree then call each other's work in turn, tree
 * appending rectangles and setting open panels aside, layer drawing those panels once the tree
 * around them is done.
 */
#include "Engine/UI/DrawOrder.h"

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace engine {

namespace {

const Panel* openPanel(const GameObject& o) {
    const Panel* p = o.getComponent<Panel>();
    return p && p->enabled() ? p : nullptr;
}

// The walk of one root canvas; out is shared by all of them, so each canvas lands after the
// previous one.
struct Walk {
    const Canvas* canvas;
    float scale;
    std::vector<DrawnRect>& out;

    struct Deferred {
        const GameObject* object;
        // Kept so that the panel, though drawn later, is laid out where it stands in the tree.
        Rect parent;
        const Panel* panel;
    };

    // `o` and its subtree, with the open panels met on the way (not `o` itself) put aside.
    void tree(const GameObject& o, Rect parent, std::vector<Deferred>& deferred, bool isPanelRoot) {
        if (!o.activeInHierarchy()) return;
        const Panel* panel = openPanel(o);
        // Without the isPanelRoot test a panel's own layer would defer it again, without end.
        if (panel && !isPanelRoot) {
            deferred.push_back({&o, parent, panel});
            return;
        }
        Rect here = parent;
        if (const RectTransform* rt = o.getComponent<RectTransform>()) {
            // The root canvas takes the whole screen; a nested canvas is a different component and
            // is laid out like any rectangle.
            here = o.getComponent<Canvas>() == canvas ? parent : rt->rectIn(parent, scale);
            out.push_back({const_cast<GameObject*>(&o), here, canvas, panel});
        }
        for (const GameObject* child : o.children())
            tree(*child, here, deferred, false);
    }

    // A subtree, then the panels opened inside it, each over the one before.
    void layer(const GameObject& o, Rect parent, bool isPanelRoot) {
        // One list per layer: with A opened first, B second and C, inside A, third, the order is
        // A, C, B.
        std::vector<Deferred> deferred;
        tree(o, parent, deferred, isPanelRoot);
        std::stable_sort(deferred.begin(), deferred.end(), [](const Deferred& a, const Deferred& b) {
            return a.panel->openedAt() < b.panel->openedAt();
        });
        for (const Deferred& d : deferred)
            layer(*d.object, d.parent, true);
    }
};

} // namespace

std::vector<DrawnRect> drawOrder(const World& world) {
    std::vector<const Canvas*> canvases;
    for (const auto& o : world.objects())
        if (o->activeInHierarchy() && !o->isDestroyed())
            if (const Canvas* c = o->getComponent<Canvas>(); c && c->isRoot()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    std::vector<DrawnRect> out;
    for (const Canvas* c : canvases) {
        Walk walk{c, c->scaleFactor(), out};
        walk.layer(c->gameObject(), screen, true);
    }
    return out;
}

} // namespace engine
