// A level with a job under way: Nivel1 on normal difficulty, the job started, four orcs out,
// walking on the crowd to the client, then attacking it while it ducks. One whole frame in either
// phase, and the physics step alone while the four walk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Enemy/EnemySpawner.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "RunStatics.h"
#include "Scenes/GameScenes.h"

namespace {

struct Job {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::World> world;

    Job() {
        std::random_device rd;
        dataDir = std::filesystem::temp_directory_path() / ("bodyguard-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir);
        RunStatics::resetAll();
        EnemySpawner::NumeroDeDificultad = 1;
        world = std::make_unique<engine::World>(engine::WorldOptions{dataDir, 7});
        registerGameScenes(*world);
        world->loadScene("Nivel1");
        world->stepFrames(2);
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

void BM_JobPhysicsStep(benchmark::State& state) {
    Job job;
    job.world->stepSeconds(1); // under way, halfway to the client
    auto& physics = job.world->service<engine::PhysicsWorld>();
    for (auto _ : state)
        physics.step(0.02f);
    state.counters["enemies out"] = job.out();
}
BENCHMARK(BM_JobPhysicsStep)->Name("Job/physics step, four enemies walking")->Unit(benchmark::kMicrosecond);

} // namespace
