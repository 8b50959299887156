#pragma once
// An SDL window with an OpenGL 3.3 core context, current from construction to destruction. With
// no display, SDL's offscreen driver still gives one (SDL_VIDEODRIVER=offscreen), where OpenGL
// draws and reads back, so tests and benches draw without a screen.
struct SDL_Window;

namespace app::window {

class GlWindow {
public:
    // `shown` false opens it hidden. When it cannot be opened, ok() is false and the reason is
    // on standard error.
    GlWindow(const char* title, int width, int height, bool shown = true);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ok() const { return context_ != nullptr; }
    SDL_Window* window() const { return window_; }
    void* context() const { return context_; }
    // Waits until the driver has carried out every drawing call so far.
    static void finish();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace app::window
