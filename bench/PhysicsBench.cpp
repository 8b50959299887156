// One physics step of a level-sized scene, and 1000 ray casts in it.
// The scene: a 40 × 40 floor, 20 static boxes, 30 dynamic bodies, 4 walking agents, 6 trigger
// zones and the player's character controller.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

using namespace engine;

namespace {

// Physics and crowd both advance by this step, so 50 warm-up steps are one simulated second and
// 400 are eight.
constexpr float kStep = 0.02f;

// The fixed seed gives each Level the same layout, so the benchmarks that build one start from the
// same scene.
struct Lcg {
    std::uint32_t s = 12345;
    float next() { // 0..1
        // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus.
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result can be 0
        // but never reaches 1.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

struct CountingZone : Behaviour {
    int events = 0;
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerStay(Collider&) override { ++events; }
    void onTriggerExit(Collider&) override { ++events; }
};

// `world` is declared first because the references below are initialised from it. The pointers are
// plain views of components created in that world and must not outlive the Level.
struct Level {
    World world;
    PhysicsWorld& physics = world.service<PhysicsWorld>();
    NavMesh& nav = world.service<NavMesh>();
    std::vector<Rigidbody*> bodies;
    std::vector<NavMeshAgent*> agents;
    CharacterController* player = nullptr;
    int frame = 0;

    Level() {
        Lcg rng;
        auto box = [&](const char* name, Vec3 p, Vec3 size) -> GameObject& {
            GameObject& o = world.createObject(name);
            o.transform().setPosition(p);
            o.addComponent<BoxCollider>().setSize(size);
            return o;
        };
        // Centred half a unit down with a height of 1, so the floor's top lies at y = 0 and the
        // other heights count from there.
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        for (int i = 0; i < 20; ++i) {
            // Five columns by four rows, the row coming from integer division: i = 7 is column 2,
            // row 1, so x = 0 and z = -5.
            float x = -16 + 8.f * static_cast<float>(i % 5), z = -15 + 10.f * static_cast<float>(i / 5);
            box("Cover", {x, 0.75f, z}, {2.f, 1.5f, 1.f}).transform().setEulerAngles({0, 30.f * i, 0});
        }
        for (int i = 0; i < 30; ++i) {
            GameObject& o = world.createObject(i % 3 == 0 ? "Barrel" : "Crate");
            // Braces evaluate their items left to right, so x is drawn before z and the layout
            // doesn't depend on the compiler.
            o.transform().setPosition(
                {rng.range(-18, 18), 0.5f + 0.3f * static_cast<float>(i % 4), rng.range(-18, 18)});
            // Every third body is a capsule: ten of them, and twenty boxes.
            if (i % 3 == 0)
                o.addComponent<CapsuleCollider>().setHeight(1.2f);
            else
                o.addComponent<BoxCollider>().setSize({0.8f, 0.8f, 0.8f});
            bodies.push_back(&o.addComponent<Rigidbody>());
        }
        for (int i = 0; i < 6; ++i) {
            GameObject& z = box("Zone", {-15 + 6.f * i, 1, 3}, {3, 2, 3});
            z.getComponent<BoxCollider>()->setTrigger(true);
            z.addComponent<CountingZone>();
        }
        for (int i = 0; i < 4; ++i) {
            GameObject& e = world.createObject("Enemy");
            e.transform().setPosition({-18.f + 12.f * i, 0, -18});
            auto& cap = e.addComponent<CapsuleCollider>();
            // The object's origin is at floor level, so the capsule's centre is raised by one
            // unit.
            cap.setCenter({0, 1, 0});
            agents.push_back(&e.addComponent<NavMeshAgent>());
        }
        GameObject& p = world.createObject("Player");
        p.transform().setPosition({0, 1.05f, 0});
        player = &p.addComponent<CharacterController>();
        world.stepFrame(0.f); // bring everything to life
        // Built last, after the frame above has brought the placed objects to life; step() then
        // sends the agents across the level.
        nav.build();
    }

    // One physics step with the work that comes with it: the player moves, the agents walk.
    void step() {
        ++frame;
        // The phase flips every 200 frames, four simulated seconds: frames 1 to 199 give 0, 200 to
        // 399 give 1, and 400 starts over.
        float phase = static_cast<float>((frame / 200) % 2);
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->setDestination({-18.f + 12.f * static_cast<float>(i), 0, phase > 0 ? -18.f : 18.f});
        // At 0.08 a step, an unobstructed leg is about 16 units, which keeps the player on the
        // floor's 20 to either side. The small downward part presses it to the ground.
        player->move(Vec3{phase > 0 ? 0.08f : -0.08f, -0.01f, 0});
        physics.step(kStep);
        nav.update(kStep);
    }
};

void BM_PhysicsStepAwake(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 50; ++i)
        level.step();
    for (auto _ : state) {
        // Bodies at rest could fall asleep and make the step cheaper, so all are woken before each
        // one. The waking is inside the measured time.
        for (Rigidbody* b : level.bodies)
            b->wakeUp();
        level.step();
    }
    state.counters["awake"] = level.physics.awakeBodyCount();
}
BENCHMARK(BM_PhysicsStepAwake)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepAsleep(benchmark::State& state) {
    Level level;
    // Eight simulated seconds for the bodies to settle; the "awake" counter shows how many still
    // move at the end.
    for (int i = 0; i < 400; ++i)
        level.step();
    for (auto _ : state)
        level.step();
    state.counters["awake"] = level.physics.awakeBodyCount();
}
BENCHMARK(BM_PhysicsStepAsleep)->Unit(benchmark::kMicrosecond);

// The physics service's step alone (no player move, no crowd), bodies asleep.
void BM_PhysicsServiceStepAsleep(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 400; ++i)
        level.step();
    // `frame` stands still here, and no new targets or player moves are given between steps.
    for (auto _ : state)
        level.physics.step(kStep);
    state.counters["awake"] = level.physics.awakeBodyCount();
}
BENCHMARK(BM_PhysicsServiceStepAsleep)->Unit(benchmark::kMicrosecond);

void BM_Raycasts1000(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 100; ++i)
        level.step();
    // Rays are drawn before the timed loop, so generating them costs nothing in the result, and
    // the fixed seed repeats the same set on every run.
    Lcg rng;
    std::vector<Vec3> origins, dirs;
    for (int i = 0; i < 1000; ++i) {
        origins.push_back({rng.range(-18, 18), rng.range(0.2f, 2.5f), rng.range(-18, 18)});
        dirs.push_back({rng.range(-1, 1), rng.range(-0.3f, 0.1f), rng.range(-1, 1)});
    }
    int hits = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter is the hits of one pass, 0 to 1000, however many
        // iterations run. The reported time is for all 1000 rays.
        hits = 0;
        RaycastHit hit;
        for (int i = 0; i < 1000; ++i)
            if (Physics::raycast(origins[static_cast<std::size_t>(i)], dirs[static_cast<std::size_t>(i)], hit,
                                 50.f))
                ++hits;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycasts1000)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The parts of a step, for where the time goes: the crowd of four agents, and one player move.
void BM_CrowdUpdate(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 400; ++i)
        level.step();
    for (auto _ : state) {
        // step() isn't called here, so the frame count must be advanced by hand; otherwise the
        // phase would never flip and the agents would never be sent back.
        ++level.frame;
        float phase = static_cast<float>((level.frame / 200) % 2);
        for (std::size_t i = 0; i < level.agents.size(); ++i)
            level.agents[i]->setDestination(
                {-18.f + 12.f * static_cast<float>(i), 0, phase > 0 ? -18.f : 18.f});
        level.nav.update(kStep);
    }
}
BENCHMARK(BM_CrowdUpdate)->Unit(benchmark::kMicrosecond);

void BM_PlayerMove(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 400; ++i)
        level.step();
    // Counts apart from `level.frame`. Unobstructed, the warm-up ends where it began (199 moves
    // left, 200 right, 1 left), so these legs start near the middle too.
    int n = 0;
    for (auto _ : state)
        level.player->move(Vec3{(++n / 200) % 2 ? 0.08f : -0.08f, -0.01f, 0});
}
BENCHMARK(BM_PlayerMove)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Building the level's navigation mesh, as at a scene start.
void BM_NavMeshBuild(benchmark::State& state) {
    Level level;
    // The constructor has already built the mesh once, so each iteration is a rebuild of the same
    // unchanged scene.
    for (auto _ : state)
        benchmark::DoNotOptimize(level.nav.build());
    state.counters["polygons"] = level.nav.polygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

} // namespace
