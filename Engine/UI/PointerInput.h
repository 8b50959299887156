#pragma once
// The pointer queue and its routing. The window driver (mouse, fingers) and the harness push
// pointer events here; they are delivered at the frame's input step, in the order pushed:
// - down: to the handler the routing finds under the pointer (see PointerHandler.h); none
//   found, the pointer touches nothing until it is lifted;
// - moves are gathered: once per frame, and before a lift, the handler gets one onDrag with the
//   movement since the previous drag (or the press); a pointer that did not move gets none;
// - up: onPointerUp to the handler of the press, then onPointerClick when the routing finds the
//   same handler under the lifting point.
// A down for a pointer that is already down lifts it first (without a click); moves and ups of
// a pointer that is not down are ignored.
//
// Routing: the topmost graphic (in the drawing order of DrawOrder.h) whose rectangle holds the
// point and which receives touches (Graphic::receivesTouches); rectangles without one, or
// whose graphic is switched off, are passed over as if absent. An open panel (Panel.h) owns the
// touches of its rectangle: nothing drawn beneath it is reached there, and a touch on its face
// finds no handler above the panel. The window's mouse and fingers are routed here too, so the
// rule is the same wherever the touch comes from.
#include <map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class Component;
class Graphic;

class PointerInput : public Service {
public:
    explicit PointerInput(World& world) : Service(world) {}

    void pointerDown(int pointerId, Vec2 position);
    void pointerMove(int pointerId, Vec2 position);
    void pointerUp(int pointerId, Vec2 position);

    // The topmost graphic receiving touches at `position` now, or null.
    Graphic* raycast(Vec2 position) const;
    // The component that a pointer going down at `position` now would reach, or null.
    Component* handlerAt(Vec2 position) const;
    bool isDown(int pointerId) const { return pointers_.count(pointerId) != 0; }

    void inputStep() override;

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        int pointerId;
        Vec2 position;
    };
    struct Pointer {
        Vec2 position;
        Vec2 lastDelivered;
        Vec2 pressPosition;
        Ref<Component> handler;
    };
    void press(int id, Vec2 position);
    void lift(int id, Vec2 position, bool click);
    void deliverDrag(int id, Pointer& p);

    std::vector<Event> queue_;
    std::map<int, Pointer> pointers_;
};

// The handler part of a component that is an active and enabled pointer handler, or null.
PointerHandler* activeHandler(Component* c);

} // namespace engine
