#include "App/WindowUi.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "Engine/Core/World.h"

namespace app {

WindowUi::WindowUi(engine::World& world, SDL_Window* window) : world_(world), window_(window) {}

void WindowUi::applyScreen(const Options&) {}

void WindowUi::handleEvent(const SDL_Event&) {}

void WindowUi::draw(int, int) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace app
