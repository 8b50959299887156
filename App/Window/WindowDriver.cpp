#include "App/Window/WindowDriver.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <iostream>

#include "App/Headless/Harness.h"
#include "App/Sound/AudioDevice.h"
#include "App/Window/GlWindow.h"
#include "App/Window/SceneView.h"
#include "App/Window/WindowUi.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Browser.h"
#include "Engine/Platform/Files.h"
#include "Scenes/GameScenes.h"

namespace app::window {
namespace {

// Draws the scene at the point of the frame where drawing belongs: after the after-frame
// callbacks, before the end-of-frame removals.
class Presenter : public engine::Service {
public:
    Presenter(engine::World& world) : Service(world) {}

    SDL_Window* window = nullptr;
    SceneView* view = nullptr;
    WindowUi* ui = nullptr;

    void afterLateUpdate() override {
        if (!window || !view) return;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        view->draw(world(), w, h);
        if (ui) ui->draw(w, h);
        SDL_GL_SwapWindow(window);
    }
};

} // namespace

namespace {

// Dear ImGui bound to the window and its context, for the interface.
void openInterface(const GlWindow& w) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(w.window(), w.context());
    ImGui_ImplOpenGL3_Init("#version 330");
}

void closeInterface() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// Passes the window's events on; false once the window is closed.
bool pumpEvents(WindowUi& ui) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT)
            open = false;
        else
            ui.handleEvent(e);
    }
    return open;
}

// Frames until the window closes, the run's seconds are up or the test's frames are done.
void runFrames(engine::World& world, SDL_Window* window, WindowUi& ui, sound::AudioDevice& audio,
               const Options& o, const WindowRunLimits& limits) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; limits.maxFrames < 0 || frame < limits.maxFrames; ++frame) {
        auto frameInfo = [&] {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window, &w, &h);
            return WindowFrame{world, frame, w, h, audio};
        };
        if (limits.beforeFrame) limits.beforeFrame(frameInfo());
        ui.beginFrame();
        if (!pumpEvents(ui)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        // Tests run the frames back to back: give them the nominal frame time.
        if (limits.maxFrames >= 0) dt = 1.f / static_cast<float>(o.fps);
        world.stepFrame(std::clamp(dt, 0.f, 0.25f));
        if (limits.afterFrame) limits.afterFrame(frameInfo());
        // The frame clock, as headless runs count --seconds: a paused game still stops.
        if (o.seconds && world.clock().realTime + 1e-6 >= *o.seconds) break;
        int target = engine::Time::targetFrameRate();
        if (target > 0 && limits.maxFrames < 0) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
            double budget = 1.0 / target;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
}

// The game in the open window: the world, its sound and the scene asked for. 0, or 2 when there
// is no such scene.
int play(const GlWindow& w, const Options& o, const WindowRunLimits& limits) {
    std::filesystem::path data =
        o.dataDir.empty() ? engine::files::defaultDataDir() : std::filesystem::path(o.dataDir);
    // Before the world, so it outlives every source that plays through it.
    sound::AudioDevice audio;
    engine::World world(engine::WorldOptions{data, o.seed});
    if (audio.isOpen()) world.service<engine::AudioService>().setOutput(&audio);
    scenes::registerGameScenes(world);
    if (!world.hasScene(o.scene)) {
        std::cerr << "bodyguard: no scene named " << headless::printable(o.scene) << "\n";
        return 2;
    }
    SceneView view;
    WindowUi ui(world, w.window());
    auto& presenter = world.service<Presenter>();
    presenter.window = w.window();
    presenter.view = &view;
    presenter.ui = &ui;
    ui.applyScreen(o);
    world.loadScene(o.scene);
    runFrames(world, w.window(), ui, audio, o, limits);
    presenter.window = nullptr;
    presenter.ui = nullptr;
    presenter.view = nullptr;
    return 0;
}

} // namespace

int runWindow(const Options& o, const WindowRunLimits& limits) {
    const GlWindow w("Bodyguard", o.screenWidth, o.screenHeight);
    if (!w.ok()) return 2;
    openInterface(w);
    // A person is at the screen: links open in their browser.
    engine::Browser::setHeadless(false);
    const int status = play(w, o, limits);
    engine::Browser::setHeadless(true);
    closeInterface();
    return status;
}

} // namespace app::window
