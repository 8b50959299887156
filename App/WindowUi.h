#pragma once
// The window driver's interface half: draws the canvases with Dear ImGui and turns mouse,
// touch and keyboard events into the engine's pointer, joystick and action input.
#include <SDL2/SDL.h>

#include "App/Options.h"
#include "Engine/Core/Math.h"

namespace engine {
class World;
}

namespace app {

class WindowUi {
public:
    WindowUi(engine::World& world, SDL_Window* window);
    void applyScreen(const Options& o);
    void handleEvent(const SDL_Event& e);
    // Draws every active canvas over the 3D view, then the advert on show, if any.
    void draw(int width, int height);

private:
    // Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
    engine::Vec2 toScreen(float x, float y) const;
    void updateKeyboardMove();
    void drawAdvert(int width, int height);

    engine::World& world_;
    SDL_Window* window_;
    engine::Vec2 keyboardMove_;
};

} // namespace app
