// Drawing on the machine's OpenGL (software on a machine without a GPU): a frame of Nivel1 with
// the job under way, drawn through the window's renderer into an offscreen window of 1280 x 720,
// beside the same screen with nothing drawn but the clear. Each iteration waits for the driver to
// finish, so the time is the whole frame's drawing, the driver's own threads included; with
// LP_NUM_THREADS=0 a software driver draws on this thread alone and the CPU column is all of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "App/Window/GlWindow.h"
#include "App/Window/SceneView.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/QualitySettings.h"
#include "RunStatics.h"
#include "Scenes/GameScenes.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The window and the renderer outlive the worlds drawn through them.
struct Screen {
    app::window::GlWindow window;
    app::window::SceneView view;
    Screen() : window("Bodyguard bench", kWidth, kHeight, false) {}
};

Screen& screen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static Screen s;
    return s;
}

double drawOne(Screen& s, engine::World& world) {
    const auto t0 = std::chrono::steady_clock::now();
    s.view.draw(world, kWidth, kHeight);
    app::window::GlWindow::finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// With `against`, each frame is followed by one of that world, left out of the time (not out of
// the CPU column): the counter "x against" is the ratio of the two, drawn in turns so that the
// machine's load falls on both alike.
void drawFrames(benchmark::State& state, engine::World& world, engine::World* against = nullptr) {
    Screen& s = screen();
    if (!s.window.ok() || !s.view.ok()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    double drawn = 0, other = 0;
    app::window::GlRenderer::Counts counts;
    for (auto _ : state) {
        const double t = drawOne(s, world);
        state.SetIterationTime(t);
        drawn += t;
        counts = s.view.counts();
        if (against) other += drawOne(s, *against);
    }
    state.counters["draws"] = counts.draws;
    state.counters["vertices"] = static_cast<double>(counts.vertices);
    if (against) state.counters["x against"] = drawn / other;
}

// Nivel1 on normal difficulty, five seconds after the job's start: the first orcs are out and
// walking to the client. Drawn at the level's own quality (medium), then at low and high, each
// frame in turn with an empty one ("x against": how many times an empty frame it costs).
void BM_DrawLevel(benchmark::State& state) {
    std::random_device rd;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bodyguard-draw-bench-" + std::to_string(rd()));
    RunStatics::resetAll();
    EnemySpawner::NumeroDeDificultad = 1;
    {
        engine::World world(engine::WorldOptions{data, 7});
        scenes::registerGameScenes(world);
        world.loadScene("Nivel1");
        world.stepFrames(2);
        EnemySpawner::enemySpawner->SpawnEnemy();
        world.stepSeconds(5);
        // The empty frames at the same level, so both draw through the same buffers.
        engine::World empty;
        for (engine::World* w : {&world, &empty})
            w->service<engine::QualitySettings>().setLevel(static_cast<int>(state.range(0)));
        drawFrames(state, world, &empty);
        int out = 0;
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject* o = EnemySpawner::enemySpawner->slot(i); o && o->activeInHierarchy())
                ++out;
        state.counters["enemies out"] = out;
    }
    RunStatics::resetAll();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_DrawLevel)
    ->Name("Draw/Nivel1")
    ->ArgName("quality")
    ->Arg(2)
    ->Arg(0)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

// No camera: the frame is the clear alone.
void BM_DrawEmpty(benchmark::State& state) {
    engine::World world;
    drawFrames(state, world);
}
BENCHMARK(BM_DrawEmpty)->Name("Draw/empty")->Unit(benchmark::kMicrosecond);

} // namespace
