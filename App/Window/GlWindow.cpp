/*
 * Opens SDL, a window and its OpenGL context in that order, and takes them down in reverse. The
 * context pointer alone tells whether all three exist: a constructor that fails part way undoes
 * what it had opened, so the destructor acts only when the pointer is set.
 */
#include "App/Window/GlWindow.h"

#include <SDL2/SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <iostream>

namespace app::window {

GlWindow::GlWindow(const char* title, int width, int height, bool shown) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "bodyguard: no window could be opened (" << SDL_GetError() << "); try --headless\n";
        return;
    }
    // Set before the window is made, because SDL chooses the window's pixel format from these
    // attributes.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (shown ? 0 : SDL_WINDOW_HIDDEN));
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        std::cerr << "bodyguard: no window could be opened (" << SDL_GetError() << "); try --headless\n";
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        return;
    }
    // Asks that buffer swaps wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    if (!context_) return;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void GlWindow::finish() {
    glFinish();
}

} // namespace app::window
