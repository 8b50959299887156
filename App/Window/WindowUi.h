#pragma once
// The window driver's interface half: draws the canvases with Dear ImGui and turns mouse,
// touch and keyboard events into the engine's pointer, joystick and action input.
#include <SDL2/SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "App/Options.h"
#include "Engine/Core/Math.h"

namespace engine {
class World;
}

namespace app::window {

// Passes pointer events on as they come, except that a lift whose press went out in the same
// frame waits for the next one (with whatever that pointer does after it): the engine delivers a
// frame's queue at once, so a quick tap would otherwise be pressed and released before any
// control that acts while held could see it. Each pointer (finger) is held back on its own.
class PointerRelay {
public:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        int pointerId;
        engine::Vec2 position;
    };
    using Sink = std::function<void(const Event&)>;

    explicit PointerRelay(Sink sink) : sink_(std::move(sink)) {}
    void push(const Event& e);
    // Starts a new frame: what was held back goes out, as far as the same rule allows.
    void nextFrame();

private:
    bool mayPass(const Event& e) const;
    void pass(const Event& e);

    Sink sink_;
    std::set<int> pressedThisFrame_;
    std::map<int, std::deque<Event>> held_;
};

class WindowUi {
public:
    WindowUi(engine::World& world, SDL_Window* window);
    void applyScreen(const Options& o);
    // Call once a frame, before its events are handled.
    void beginFrame() { pointers_.nextFrame(); }
    void handleEvent(const SDL_Event& e);
    // Draws every active canvas over the 3D view (the advert on show is one of them).
    void draw(int width, int height);

private:
    // Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
    engine::Vec2 toScreen(float x, float y) const;
    void updateKeyboardMove();

    engine::World& world_;
    SDL_Window* window_;
    PointerRelay pointers_;
    engine::Vec2 keyboardMove_;
    const Options* options_ = nullptr; // set by applyScreen; outlives this
};

} // namespace app::window
