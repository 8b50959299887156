/*
 * Queues pointer events and, in inputStep, turns them into calls on handlers. A press takes the
 * topmost graphic under it, climbs from there to a handler and keeps that handler in pointers_
 * until the lift. Moves only update the stored position; the movement is delivered after the queue
 * has been worked through, or just before a lift. The handler is checked again before each call,
 * since an earlier call may have disabled it.
 */
#include "Engine/UI/PointerInput.h"

#include "Engine/Core/World.h"
#include "Engine/UI/DrawOrder.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Panel.h"

namespace engine {

PointerHandler* activeHandler(Component* c) {
    // A null c gives a null h, so callers need not test the reference first.
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled() ? h : nullptr;
    return c->gameObject().activeInHierarchy() ? h : nullptr;
}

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
    // The last graphic hit is the one drawn on top; an open panel hit takes the point from
    // everything drawn before it, transparent face or not.
    Graphic* top = nullptr;
    for (const DrawnRect& d : drawOrder(world())) {
        if (!d.rect.contains(position)) continue;
        // Forgets hits from below the panel; its own graphics, tested next, can still become top.
        if (d.panel) top = nullptr;
        for (Graphic* g : d.object->getComponents<Graphic>())
            if (g->receivesTouches()) top = g;
    }
    return top;
}

Component* PointerInput::handlerAt(Vec2 position) const {
    Graphic* g = raycast(position);
    if (!g) return nullptr;
    for (const GameObject* o = &g->gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (activeHandler(c.get())) return c.get();
        // What an open panel holds answers to the panel alone.
        if (const Panel* p = o->getComponent<Panel>(); p && p->isActiveAndEnabled()) return nullptr;
    }
    return nullptr;
}

void PointerInput::press(int id, Vec2 position) {
    Pointer p;
    p.position = p.lastDelivered = p.pressPosition = position;
    p.handler = handlerAt(position);
    Ref<Component> handler = p.handler;
    // Stored before the handler is told, so the pointer already counts as down during
    // onPointerDown.
    pointers_[id] = p;
    if (PointerHandler* h = activeHandler(handler.get())) h->onPointerDown({id, position, {}, position});
}

void PointerInput::deliverDrag(int id, Pointer& p) {
    if (p.position == p.lastDelivered) return;
    const Vec2 delta = p.position - p.lastDelivered;
    // Advanced even when the handler is inactive, so one enabled again mid-press gets no jump for
    // the movement it missed.
    p.lastDelivered = p.position;
    if (PointerHandler* h = activeHandler(p.handler.get()))
        h->onDrag({id, p.position, delta, p.pressPosition});
}

void PointerInput::lift(int id, Vec2 position, bool click) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    it->second.position = position;
    // The last movement goes out before the release: from 10 to a lift at 25, onDrag gets 15
    // first.
    deliverDrag(id, it->second);
    const Pointer p = it->second;
    // Removed before the calls below, so the pointer is no longer down while the handler hears of
    // the release.
    pointers_.erase(it);
    const PointerEvent e{id, position, {}, p.pressPosition};
    if (PointerHandler* h = activeHandler(p.handler.get())) {
        h->onPointerUp(e);
        // Looked up after onPointerUp, so a release that hides the control or opens a panel over
        // it gives no click.
        if (click && handlerAt(position) == p.handler.get())
            if (PointerHandler* again = activeHandler(p.handler.get())) again->onPointerClick(e);
    }
}

void PointerInput::inputStep() {
    std::vector<Event> events;
    // Events queued by a handler during this step wait for the next one.
    events.swap(queue_);
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::Down:
            // A second press without a lift ends the first at its last known position, with a
            // release but no click.
            if (isDown(e.pointerId)) lift(e.pointerId, pointers_[e.pointerId].position, false);
            press(e.pointerId, e.position);
            break;
        case Kind::Move:
            // Later moves overwrite earlier ones: 0 to 10 to 30 in one step becomes a single drag
            // of 30.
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
