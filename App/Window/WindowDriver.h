#pragma once
// The window driver: the game in an SDL2 window, drawn with OpenGL and Dear ImGui. It only reads
// engine state and pushes input into the same queues the headless harness uses.
#include <functional>

#include "App/Options.h"

namespace engine {
class World;
}

namespace app::sound {
class AudioDevice;
}

namespace app::window {

// What a test's hooks see of a running window.
struct WindowFrame {
    engine::World& world;
    int frame;
    int width, height; // of the framebuffer
    sound::AudioDevice& audio;
};

struct WindowRunLimits {
    int maxFrames = -1; // stop after this many frames (tests); -1 runs until the window closes
    // Called before each frame's events are read (a test pushes its SDL events here).
    std::function<void(const WindowFrame&)> beforeFrame;
    // Called after each drawn frame, while its picture can still be read back.
    std::function<void(const WindowFrame&)> afterFrame;
};

// Returns the exit status: 0 when the window was closed or the run's --seconds were up, 2 when
// no window could be opened.
int runWindow(const Options& options, const WindowRunLimits& limits = {});

} // namespace app::window
