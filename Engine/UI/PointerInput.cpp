#include "Engine/UI/PointerInput.h"

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace engine {

PointerHandler* activeHandler(Component* c) {
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled() ? h : nullptr;
    return c->gameObject().activeInHierarchy() ? h : nullptr;
}

namespace {

// Walks a canvas tree in drawing order; the last graphic hit is the one drawn on top.
void hitTree(const GameObject& o, Rect parent, float scale, Vec2 p, Graphic*& top) {
    if (!o.activeInHierarchy()) return;
    Rect here = parent;
    if (const RectTransform* rt = o.getComponent<RectTransform>()) {
        here = rt->rectIn(parent, scale);
        if (here.contains(p))
            for (Graphic* g : o.getComponents<Graphic>())
                if (g->receivesTouches()) top = g;
    }
    for (const GameObject* child : o.children())
        hitTree(*child, here, scale, p, top);
}

} // namespace

void PointerInput::pointerDown(int pointerId, Vec2 position) {
    queue_.push_back({Kind::Down, pointerId, position});
}
void PointerInput::pointerMove(int pointerId, Vec2 position) {
    queue_.push_back({Kind::Move, pointerId, position});
}
void PointerInput::pointerUp(int pointerId, Vec2 position) {
    queue_.push_back({Kind::Up, pointerId, position});
}

Graphic* PointerInput::raycast(Vec2 position) const {
    std::vector<Canvas*> canvases;
    for (const auto& o : world().objects())
        if (o->activeInHierarchy())
            if (Canvas* c = o->getComponent<Canvas>(); c && c->isRoot()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    Graphic* top = nullptr;
    for (Canvas* c : canvases) {
        const GameObject& root = c->gameObject();
        const float scale = c->scaleFactor();
        // The canvas object itself covers the screen.
        if (screen.contains(position))
            for (Graphic* g : root.getComponents<Graphic>())
                if (g->receivesTouches()) top = g;
        for (const GameObject* child : root.children())
            hitTree(*child, screen, scale, position, top);
    }
    return top;
}

Component* PointerInput::handlerAt(Vec2 position) const {
    Graphic* g = raycast(position);
    if (!g) return nullptr;
    for (const GameObject* o = &g->gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (activeHandler(c.get())) return c.get();
    return nullptr;
}

void PointerInput::press(int id, Vec2 position) {
    Pointer p;
    p.position = p.lastDelivered = p.pressPosition = position;
    p.handler = handlerAt(position);
    Ref<Component> handler = p.handler;
    pointers_[id] = p;
    if (PointerHandler* h = activeHandler(handler.get())) h->onPointerDown({id, position, {}, position});
}

void PointerInput::deliverDrag(int id, Pointer& p) {
    if (p.position == p.lastDelivered) return;
    const Vec2 delta = p.position - p.lastDelivered;
    p.lastDelivered = p.position;
    if (PointerHandler* h = activeHandler(p.handler.get()))
        h->onDrag({id, p.position, delta, p.pressPosition});
}

void PointerInput::lift(int id, Vec2 position, bool click) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    it->second.position = position;
    deliverDrag(id, it->second);
    const Pointer p = it->second;
    pointers_.erase(it);
    const PointerEvent e{id, position, {}, p.pressPosition};
    if (PointerHandler* h = activeHandler(p.handler.get())) {
        h->onPointerUp(e);
        if (click && handlerAt(position) == p.handler.get())
            if (PointerHandler* again = activeHandler(p.handler.get())) again->onPointerClick(e);
    }
}

void PointerInput::inputStep() {
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::Down:
            if (isDown(e.pointerId)) lift(e.pointerId, pointers_[e.pointerId].position, false);
            press(e.pointerId, e.position);
            break;
        case Kind::Move:
            if (auto it = pointers_.find(e.pointerId); it != pointers_.end())
                it->second.position = e.position;
            break;
        case Kind::Up:
            lift(e.pointerId, e.position, true);
            break;
        }
    }
    // A handler may press or lift pointers of its own while being told; walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& [id, p] : pointers_)
        ids.push_back(id);
    for (int id : ids)
        if (auto it = pointers_.find(id); it != pointers_.end()) deliverDrag(id, it->second);
}

} // namespace engine
