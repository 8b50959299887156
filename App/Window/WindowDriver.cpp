#include "App/Window/WindowDriver.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "App/Sound/AudioDevice.h"
#include "App/Window/GlRenderer.h"
#include "App/Window/WindowUi.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Browser.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Scenes/GameScenes.h"

namespace app::window {
namespace {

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

// A burst's sparks, and the smallest a spark is drawn, in pixels across, so a far impact still shows.
constexpr int kSparks = 14;
constexpr float kSmallestSparkPixels = 4.f;

// A repeatable scatter for one play of one effect: the same sparks fly every frame of that play.
float scatter(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

// The sparks of a playing effect as this camera sees them: a core at the effect's position and
// sparks flying out in all directions, slowing as they go, all fading out over the duration.
void addBurst(const engine::ParticleSystem& fx, engine::Vec3 eye, engine::Vec3 forward,
              float pixelsPerUnitAt1, std::vector<Billboard>& out) {
    const float duration = std::max(fx.duration, 0.01f);
    float age = fx.elapsed();
    if (fx.loop) age = std::fmod(age, duration);
    const float t = std::clamp(age / duration, 0.f, 1.f);
    const float fade = 1.f - t * t;
    const engine::Vec3 origin = fx.transform().position();
    auto add = [&](engine::Vec3 at, float halfSize, float alpha) {
        const float depth = engine::Vec3::dot(at - eye, forward);
        if (depth <= 0.01f) return;
        const float smallest = 0.5f * kSmallestSparkPixels * depth / pixelsPerUnitAt1;
        engine::Color c = fx.color;
        c.a *= alpha;
        out.push_back({at, std::max(halfSize, smallest), c});
    };
    add(origin, fx.startSize * 1.6f * (1.f - 0.5f * t), fade);
    std::uint32_t state = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&fx)) * 2654435761u +
                          static_cast<std::uint32_t>(fx.playCount()) * 40503u;
    const float travelled = fx.startSpeed * duration * (1.f - (1.f - t) * (1.f - t)) * 0.5f;
    for (int i = 0; i < kSparks; ++i) {
        const float z = scatter(state) * 2.f - 1.f, a = scatter(state) * 2.f * engine::kPi;
        const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
        const engine::Vec3 dir{ring * std::cos(a), z, ring * std::sin(a)};
        const float reach = 0.4f + 0.6f * scatter(state);
        add(origin + dir * (travelled * reach), fx.startSize * (1.f - 0.6f * t), fade);
    }
}

// Draws the scene at the point of the frame where drawing belongs: after the after-frame
// callbacks, before the end-of-frame removals.
class Presenter : public engine::Service {
public:
    Presenter(engine::World& world) : Service(world) {}

    SDL_Window* window = nullptr;
    GlRenderer* gl = nullptr;
    WindowUi* ui = nullptr;

    void afterLateUpdate() override {
        if (!window || !gl) return;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        gl->beginFrame(w, h, {0.45f, 0.62f, 0.8f, 1.f});
        drawCameras(w, h);
        if (ui) ui->draw(w, h);
        SDL_GL_SwapWindow(window);
    }

private:
    std::vector<Billboard> sparks_;

    void drawCameras(int w, int h) {
        std::vector<engine::Camera*> cameras;
        std::vector<engine::Renderer*> renderers;
        std::vector<engine::ParticleSystem*> effects;
        for (const auto& o : world().objects()) {
            if (o->isDestroyed() || !o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                if (auto* cam = dynamic_cast<engine::Camera*>(c.get()); cam && cam->isActiveAndEnabled())
                    cameras.push_back(cam);
                else if (auto* r = dynamic_cast<engine::Renderer*>(c.get()); r && r->isVisible())
                    renderers.push_back(r);
                else if (auto* fx = dynamic_cast<engine::ParticleSystem*>(c.get()); fx && fx->isPlaying())
                    effects.push_back(fx);
            }
        }
        std::stable_sort(
            cameras.begin(), cameras.end(),
            [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
        float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.f;
        bool first = true;
        for (engine::Camera* cam : cameras) {
            if (!first && cam->clearDepthOnly) gl->clearDepth();
            first = false;
            const engine::Transform& t = cam->transform();
            gl->setCamera(Mat4::view(t.position(), t.rotation()),
                          Mat4::perspective(cam->fieldOfView, aspect, 0.05f, 500.f));
            for (engine::Renderer* r : renderers) {
                if (!(cam->cullingMask & (1u << r->gameObject().layer()))) continue;
                const engine::Transform& rt = r->transform();
                engine::Vec3 scale = engine::Vec3::scale(rt.lossyScale(), meshScale(*r));
                gl->draw(primitiveOf(r->shape), Mat4::trs(rt.position(), rt.rotation(), scale),
                         r->shownColor());
            }
            // Effects last, blended over this camera's solid shapes.
            const engine::Vec3 forward = t.rotation() * engine::Vec3::forward();
            const float pixelsPerUnitAt1 =
                0.5f * static_cast<float>(h) / std::tan(cam->fieldOfView * engine::kDeg2Rad * 0.5f);
            sparks_.clear();
            for (engine::ParticleSystem* fx : effects)
                if (cam->cullingMask & (1u << fx->gameObject().layer()))
                    addBurst(*fx, t.position(), forward, pixelsPerUnitAt1, sparks_);
            gl->drawBillboards(sparks_, t.rotation() * engine::Vec3::right(),
                               t.rotation() * engine::Vec3::up());
        }
    }
};

} // namespace

namespace {

// The window with its OpenGL context and Dear ImGui bound to it; null members when it could not
// be opened (the reason is on standard error).
struct GameWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

GameWindow openWindow(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "bodyguard: no window could be opened (" << SDL_GetError() << "); try --headless\n";
        return {};
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("Bodyguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.screenWidth,
                         o.screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::cerr << "bodyguard: no window could be opened (" << SDL_GetError() << "); try --headless\n";
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return {};
    }
    SDL_GL_SetSwapInterval(1);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330");
    return {window, context};
}

void closeWindow(const GameWindow& w) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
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
int play(const GameWindow& w, const Options& o, const WindowRunLimits& limits) {
    std::filesystem::path data =
        o.dataDir.empty() ? engine::files::defaultDataDir() : std::filesystem::path(o.dataDir);
    // Before the world, so it outlives every source that plays through it.
    sound::AudioDevice audio;
    engine::World world(engine::WorldOptions{data, o.seed});
    if (audio.isOpen()) world.service<engine::AudioService>().setOutput(&audio);
    scenes::registerGameScenes(world);
    if (!world.hasScene(o.scene)) {
        std::cerr << "bodyguard: no scene named " << o.scene << "\n";
        return 2;
    }
    GlRenderer gl;
    WindowUi ui(world, w.window);
    auto& presenter = world.service<Presenter>();
    presenter.window = w.window;
    presenter.gl = &gl;
    presenter.ui = &ui;
    ui.applyScreen(o);
    world.loadScene(o.scene);
    runFrames(world, w.window, ui, audio, o, limits);
    presenter.window = nullptr;
    presenter.ui = nullptr;
    presenter.gl = nullptr;
    return 0;
}

} // namespace

int runWindow(const Options& o, const WindowRunLimits& limits) {
    const GameWindow w = openWindow(o);
    if (!w.window) return 2;
    // A person is at the screen: links open in their browser.
    engine::Browser::setHeadless(false);
    const int status = play(w, o, limits);
    engine::Browser::setHeadless(true);
    closeWindow(w);
    return status;
}

} // namespace app::window
