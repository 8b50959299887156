/*
 * Opens an SDL window with an OpenGL context and runs the game loop in it until the window closes
 * or a limit is reached. Each turn of the loop reads the events, hands them to the UI and steps
 * the world. Drawing isn't called from the loop: the Presenter, a service of the world, does it
 * inside stepFrame through pointers that runWindow fills in before the loop and clears after it.
 * Setup and teardown mirror each other, and the world and the GL renderer live in an inner block
 * so that they are gone before the context is.
 */
#include "App/WindowDriver.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "App/GlRenderer.h"
#include "App/WindowUi.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Browser.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Scenes/GameScenes.h"

namespace app {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out a shape that
// was added without a case. The return after it covers values outside the enum.
Primitive primitiveOf(engine::MeshShape s) {
    switch (s) {
    case engine::MeshShape::Box:
        return Primitive::Box;
    case engine::MeshShape::Sphere:
        return Primitive::Sphere;
    case engine::MeshShape::Capsule:
        return Primitive::Capsule;
    case engine::MeshShape::Cylinder:
        return Primitive::Cylinder;
    case engine::MeshShape::Plane:
        return Primitive::Plane;
    }
    return Primitive::Box;
}

// The renderers' sizes are full extents; the unit meshes are a box of side 1, round shapes of
// diameter 1 (capsules and cylinders 2 high) and a plane of 10 by 10.
engine::Vec3 meshScale(const engine::Renderer& r) {
    // A capsule of size (1, 2, 1) scales by (1, 1, 1), since its mesh is already 2 high. A plane
    // of 20 by 20 scales by (2, 1, 2); its y size is ignored because the mesh is flat.
    engine::Vec3 s = r.size;
    switch (r.shape) {
    case engine::MeshShape::Capsule:
    case engine::MeshShape::Cylinder:
        return {s.x, s.y * 0.5f, s.z};
    case engine::MeshShape::Plane:
        return {s.x * 0.1f, 1.f, s.z * 0.1f};
    default:
        return s;
    }
}

// Draws the scene at the point of the frame where drawing belongs: after the after-frame
// callbacks, before the end-of-frame removals.
class Presenter : public engine::Service {
public:
    Presenter(engine::World& world) : Service(world) {}

    // Borrowed pointers, null until runWindow sets them. Without a window and a renderer nothing
    // is drawn; without ui only the interface is left out.
    SDL_Window* window = nullptr;
    GlRenderer* gl = nullptr;
    WindowUi* ui = nullptr;

    void afterLateUpdate() override {
        if (!window || !gl) return;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        // The order matters: the frame is begun, the cameras draw the scene, the interface goes on
        // top, and only then is the finished picture shown.
        gl->beginFrame(w, h, {0.45f, 0.62f, 0.8f, 1.f});
        drawCameras(w, h);
        if (ui) ui->draw(w, h);
        SDL_GL_SwapWindow(window);
    }

private:
    void drawCameras(int w, int h) {
        std::vector<engine::Camera*> cameras;
        std::vector<engine::Renderer*> renderers;
        // One walk collects cameras and renderers together, so the objects aren't searched again
        // for every camera.
        for (const auto& o : world().objects()) {
            if (o->isDestroyed() || !o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                if (auto* cam = dynamic_cast<engine::Camera*>(c.get()); cam && cam->isActiveAndEnabled())
                    cameras.push_back(cam);
                else if (auto* r = dynamic_cast<engine::Renderer*>(c.get()); r && r->isVisible())
                    renderers.push_back(r);
            }
        }
        // Cameras draw from the lowest depth to the highest, so higher ones paint over. The stable
        // sort keeps cameras of equal depth in object order, which stops them from swapping
        // between frames.
        std::stable_sort(
            cameras.begin(), cameras.end(),
            [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
        // A framebuffer without height gets a square aspect instead of a division by zero.
        float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.f;
        bool first = true;
        for (engine::Camera* cam : cameras) {
            // Clearing the depth lets a later camera's objects cover the earlier picture even
            // where they lie farther away. The first camera needs no such step because beginFrame
            // has just run.
            if (!first && cam->clearDepthOnly) gl->clearDepth();
            first = false;
            const engine::Transform& t = cam->transform();
            gl->setCamera(Mat4::view(t.position(), t.rotation()),
                          Mat4::perspective(cam->fieldOfView, aspect, 0.05f, 500.f));
            for (engine::Renderer* r : renderers) {
                // Each layer is one bit of the mask: an object on layer 5 is drawn only by cameras
                // whose mask contains 32. The shift needs layers from 0 to 31.
                if (!(cam->cullingMask & (1u << r->gameObject().layer()))) continue;
                const engine::Transform& rt = r->transform();
                engine::Vec3 scale = engine::Vec3::scale(rt.lossyScale(), meshScale(*r));
                gl->draw(primitiveOf(r->shape), Mat4::trs(rt.position(), rt.rotation(), scale), r->color());
            }
        }
    }
};

} // namespace

int runWindow(const Options& o, const WindowRunLimits& limits) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "bodyguard: no window could be opened (" << SDL_GetError() << "); try --headless\n";
        return 2;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("Bodyguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.screenWidth,
                         o.screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // Catches a failed window as well as a failed context. The message is printed before the
    // cleanup, whose own calls could replace SDL's error text.
    if (!context) {
        std::cerr << "bodyguard: no window could be opened (" << SDL_GetError() << "); try --headless\n";
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    // Asks for swaps in step with the display's refresh, so SwapWindow may wait.
    SDL_GL_SetSwapInterval(1);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window settings on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330");

    int status = 0;
    // A person is at the screen: links open in their browser.
    engine::Browser::setHeadless(false);
    {
        // The enclosing block ends the lives of the world and the GL renderer while the context
        // still exists, which the renderer needs to release what it holds there.
        std::filesystem::path data =
            o.dataDir.empty() ? engine::files::defaultDataDir() : std::filesystem::path(o.dataDir);
        engine::World world(engine::WorldOptions{data, o.seed});
        registerGameScenes(world);
        // An unknown scene only sets the status, so it still passes through the shared teardown
        // below.
        if (!world.hasScene(o.scene)) {
            std::cerr << "bodyguard: no scene named " << o.scene << "\n";
            status = 2;
        } else {
            // Declared after the world, so the renderer and the UI are destroyed before it.
            GlRenderer gl;
            WindowUi ui(world, window);
            auto& presenter = world.service<Presenter>();
            presenter.window = window;
            presenter.gl = &gl;
            presenter.ui = &ui;
            // Comes before loadScene, so the scene is built with the screen size already known.
            ui.applyScreen(o);
            world.loadScene(o.scene);
            // Taken after loading, so the loading time doesn't count towards the first frame.
            Uint64 last = SDL_GetPerformanceCounter();
            const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
            for (int frame = 0; limits.maxFrames < 0 || frame < limits.maxFrames; ++frame) {
                // Asks for the drawable size on each call, since the events handled between the
                // two hooks may have resized the window.
                auto frameInfo = [&] {
                    int w = 0, h = 0;
                    SDL_GL_GetDrawableSize(window, &w, &h);
                    return WindowFrame{world, frame, w, h};
                };
                if (limits.beforeFrame) limits.beforeFrame(frameInfo());
                // Must come before the events are read, so that lifts held since the last frame go
                // out ahead of new input.
                ui.beginFrame();
                bool quit = false;
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    ImGui_ImplSDL2_ProcessEvent(&e);
                    if (e.type == SDL_QUIT)
                        quit = true;
                    else
                        ui.handleEvent(e);
                }
                // A quit still lets the queue drain, but no further frame is stepped or drawn.
                if (quit) break;
                Uint64 now = SDL_GetPerformanceCounter();
                float dt = static_cast<float>(static_cast<double>(now - last) / freq);
                last = now;
                // Tests run the frames back to back: give them the nominal frame time.
                if (limits.maxFrames >= 0) dt = 1.f / static_cast<float>(o.fps);
                // Limits the step after a stall: a pause of 3 seconds advances the game by 0.25.
                // The Presenter draws and swaps inside this call.
                world.stepFrame(std::clamp(dt, 0.f, 0.25f));
                if (limits.afterFrame) limits.afterFrame(frameInfo());
                // The frame clock, as headless runs count --seconds: a paused game still stops.
                if (o.seconds && world.clock().realTime + 1e-6 >= *o.seconds) break;
                // Sleeps off what is left of the frame. At a target of 30 with 20 ms spent, the
                // budget is 33.3 ms and the delay is cut to a whole 13 ms. A target of 0 or less
                // sets no limit, and runs with a frame count skip the wait.
                int target = engine::Time::targetFrameRate();
                if (target > 0 && limits.maxFrames < 0) {
                    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
                    double budget = 1.0 / target;
                    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
                }
            }
            // The Presenter belongs to the world and outlives ui and gl, so its pointers are
            // cleared before those two go.
            presenter.window = nullptr;
            presenter.ui = nullptr;
            presenter.gl = nullptr;
        }
    }
    engine::Browser::setHeadless(true);
    // Teardown runs in reverse: the ImGui backends go while both ImGui's context and the GL
    // context are alive, and SDL goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace app
