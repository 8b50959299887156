#pragma once
// A canvas over the default 1280x720 screen and helpers to lay out rectangles in pixels, for the
// interface and input tests.
#include <string>
#include <vector>

#include "Engine/Core/Operation.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandler.h"
#include "Engine/UI/PointerInput.h"
#include "Engine/UI/RectTransform.h"

namespace uitest {

// Writes down every pointer event it gets, as "down", "drag dx,dy", "up", "click".
class PointerProbe : public engine::Behaviour, public engine::PointerHandler {
public:
    std::vector<std::string> events;
    void onPointerDown(const engine::PointerEvent&) override { events.push_back("down"); }
    void onDrag(const engine::PointerEvent& e) override {
        events.push_back("drag " + num(e.delta.x) + "," + num(e.delta.y));
    }
    void onPointerUp(const engine::PointerEvent&) override { events.push_back("up"); }
    void onPointerClick(const engine::PointerEvent&) override { events.push_back("click"); }

private:
    static std::string num(float v) { return std::to_string(static_cast<int>(v)); }
};

// Operations for bindings to call; each call is written down with its argument.
class OpProbe : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void hit() { calls.push_back("Hit"); }
    void take(float v) { calls.push_back("Take " + engine::describe(engine::OpArg(v))); }
    void pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
    static void registerOperations(engine::Operations<OpProbe>& ops) {
        ops.add("Hit", &OpProbe::hit);
        ops.add("Take", &OpProbe::take);
        ops.add("Pick", &OpProbe::pick);
    }
};

struct UiScene {
    engine::World world;
    engine::GameObject* canvas = nullptr;

    UiScene() {
        canvas = &world.createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        world.awakePending();
    }

    // A rectangle at `r` pixels from its parent's bottom-left corner, with an image by default.
    engine::GameObject& rect(const std::string& name, engine::Rect r, engine::GameObject* parent = nullptr,
                             bool withImage = true) {
        engine::GameObject& o = world.createObject(name, parent ? parent : canvas);
        o.addComponent<engine::RectTransform>().set({0, 0}, {0, 0}, {r.x, r.y}, {r.xMax(), r.yMax()});
        if (withImage) o.addComponent<engine::Image>();
        world.awakePending();
        return o;
    }

    engine::PointerInput& pointers() { return world.service<engine::PointerInput>(); }
    void tap(engine::Vec2 p, int id = 1) {
        pointers().pointerDown(id, p);
        pointers().pointerUp(id, p);
        world.stepFrame();
    }
};

} // namespace uitest
