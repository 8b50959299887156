// A level with a job under way: Nivel1 on normal difficulty, the job started, four orcs out,
// walking on the crowd to the client, then attacking it while it ducks. One whole frame in either
// phase, the physics step alone while the four walk, and the level's speed against real time
// beside the same level idle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Enemy/EnemySpawner.h"
#include "FPS/FPSController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "RunStatics.h"
#include "Scenes/GameScenes.h"

namespace {

struct Job {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::World> world;

    // Without `started`, the level as it stands before the job: the idle level.
    explicit Job(bool started = true) {
        std::random_device rd;
        dataDir = std::filesystem::temp_directory_path() / ("bodyguard-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir);
        RunStatics::resetAll();
        EnemySpawner::NumeroDeDificultad = 1;
        world = std::make_unique<engine::World>(engine::WorldOptions{dataDir, 7});
        scenes::registerGameScenes(*world);
        world->loadScene("Nivel1");
        world->stepFrames(2);
        if (!started) return;
        EnemySpawner::enemySpawner->SpawnEnemy();
        // The first placement step comes 1.5 to 2.5 s after the job start.
        while (out() < 4)
            world->stepFrame();
    }
    ~Job() {
        world.reset();
        RunStatics::resetAll();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    int out() const {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject* o = EnemySpawner::enemySpawner->slot(i); o && o->activeInHierarchy()) ++n;
        return n;
    }
};

// The orcs take some ten seconds to reach the client: 300 frames from the first second on are all
// walking.
void BM_JobFrameWalking(benchmark::State& state) {
    Job job;
    job.world->stepSeconds(1);
    for (auto _ : state)
        job.world->stepFrame(1.f / 60.f);
    state.counters["enemies out"] = job.out();
}
BENCHMARK(BM_JobFrameWalking)
    ->Name("Job/one frame, four enemies walking")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

// At the client: the four hit it through its damage gate, and it ducks.
void BM_JobFrameAttacking(benchmark::State& state) {
    Job job;
    job.world->stepSeconds(25);
    for (auto _ : state)
        job.world->stepFrame(1.f / 60.f);
    state.counters["enemies out"] = job.out();
}
BENCHMARK(BM_JobFrameAttacking)
    ->Name("Job/one frame, four enemies attacking, the client ducking")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1500);

// The physics step alone, the crowd moving the four a step's worth between steps (untimed):
// eight seconds of walking from the first second on.
void BM_JobPhysicsStep(benchmark::State& state) {
    Job job;
    job.world->stepSeconds(1); // under way
    auto& physics = job.world->service<engine::PhysicsWorld>();
    auto& crowd = job.world->service<engine::NavMesh>();
    for (auto _ : state) {
        crowd.update(0.02f);
        const auto t0 = std::chrono::steady_clock::now();
        physics.step(0.02f);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["enemies out"] = job.out();
}
BENCHMARK(BM_JobPhysicsStep)
    ->Name("Job/physics step, four enemies walking")
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);

// The player's move in a job frame, standing still and walking, while the four walk to the client
// (the frames in between untimed). The player controller is switched off, so that the move
// measured is the frame's only one: a still player's is what the controller gives on the ground
// (gravity's pull over one frame), a walking one's adds the walking speed, to and fro.
void playerMove(benchmark::State& state, bool walking) {
    Job job;
    job.world->stepSeconds(1);
    engine::GameObject* player = job.world->find("Player");
    player->getComponent<FPSController>()->setEnabled(false);
    auto* body = player->getComponent<engine::CharacterController>();
    constexpr float kFrame = 1.f / 60.f;
    const float fall = -20.f * kFrame * kFrame;
    int n = 0;
    for (auto _ : state) {
        job.world->stepFrame(kFrame);
        const float side = walking ? ((n++ / 90) % 2 ? 5.f : -5.f) * kFrame : 0.f;
        const auto t0 = std::chrono::steady_clock::now();
        body->move({side, fall, 0});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["grounded"] = body->isGrounded() ? 1 : 0;
}
BENCHMARK_CAPTURE(playerMove, still, false)
    ->Name("PlayerMove/still")
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(playerMove, walking, true)
    ->Name("PlayerMove/walking")
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// What is broken as the measured stretch starts: nothing; one wall, as a grenade breaks it; one
// barrel, which sets off the barrels beside it, and one wall; every wall and barrel at once.
enum class Debris { None, OneWall, BarrelChainAndWall, Everything };

void shatter(engine::World& world, Debris debris) {
    auto breakFirst = [&](const char* tag, std::size_t n) {
        std::vector<engine::GameObject*> intact = world.findAllWithTag(tag);
        intact.resize(std::min(intact.size(), n));
        for (engine::GameObject* o : intact)
            o->sendMessage("FractureObject");
    };
    const std::size_t all = std::numeric_limits<std::size_t>::max();
    switch (debris) {
    case Debris::None:
        break;
    case Debris::OneWall:
        breakFirst("Destructible", 1);
        break;
    case Debris::BarrelChainAndWall:
        breakFirst("Destructible", 1);
        breakFirst("Barrel", 1);
        break;
    case Debris::Everything:
        breakFirst("Destructible", all);
        breakFirst("Barrel", all);
        break;
    }
}

// Simulated seconds per second of one core's time at 60 frames a second: the level with the job
// under way (four enemies walking to the client, the rats circling their cheese, and the debris
// of the argument falling and settling) and the idle level, measured in turns so that the
// machine's load falls on both alike.
void BM_LevelSpeed(benchmark::State& state) {
    constexpr float kSimulated = 8.f;
    double jobWall = 0, idleWall = 0, jobSim = 0, idleSim = 0;
    // This thread's own processor time: one core's work, whatever else the machine runs.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    auto wall = [&](double since) { return now() - since; };
    for (auto _ : state) {
        {
            Job job;
            shatter(*job.world, static_cast<Debris>(state.range(0)));
            const double t0 = now();
            job.world->stepSeconds(kSimulated);
            jobWall += wall(t0);
            jobSim += kSimulated;
            state.counters["enemies out"] = job.out();
        }
        {
            Job idle(false);
            const double t0 = now();
            idle.world->stepSeconds(kSimulated);
            idleWall += wall(t0);
            idleSim += kSimulated;
        }
    }
    state.counters["job x real time"] = jobSim / jobWall;
    state.counters["idle x real time"] = idleSim / idleWall;
    state.counters["idle/job"] = (idleSim / idleWall) / (jobSim / jobWall);
}
BENCHMARK(BM_LevelSpeed)
    ->Name("Level/speed against real time, job under way and idle")
    ->ArgName("debris")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

} // namespace
