#pragma once
// The window driver: the game in an SDL2 window, drawn with OpenGL and Dear ImGui. It only reads
// engine state and pushes input into the same queues the headless harness uses.
#include <functional>

#include "App/Options.h"

namespace app {

struct WindowRunLimits {
    int maxFrames = -1; // stop after this many frames (tests); -1 runs until the window closes
    // Called after each drawn frame with the frame number and the framebuffer size.
    std::function<void(int frame, int width, int height)> afterFrame;
};

// Returns the exit status: 0 when the window was closed, 2 when no window could be opened.
int runWindow(const Options& options, const WindowRunLimits& limits = {});

} // namespace app
