// One frame of a scene of 500 objects with one behaviour each: what the frame loop itself costs.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/World.h"

namespace {

class Idle : public engine::Behaviour {};

class Ticker : public engine::Behaviour {
public:
    void update() override { benchmark::DoNotOptimize(++ticks_); }

private:
    int ticks_ = 0;
};

// Idle per frame, but holds a routine that waits a long game-time wait.
class Waiter : public engine::Behaviour {
public:
    void start() override { startRoutine(waitLong()); }

private:
    engine::Routine waitLong() {
        for (;;)
            co_await engine::WaitSeconds{1e6};
    }
};

template <class B>
void frameOf500(benchmark::State& state) {
    engine::World world;
    world.registerScene("Bench", 0, [](engine::World& w) {
        for (int i = 0; i < 500; ++i)
            w.createObject("Object" + std::to_string(i)).addComponent<B>();
    });
    world.loadScene("Bench");
    world.stepFrames(2); // the load and the starts
    for (auto _ : state)
        world.stepFrame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * 500);
}

BENCHMARK(frameOf500<Idle>)->Name("Frame/500 behaviours overriding nothing");
BENCHMARK(frameOf500<Ticker>)->Name("Frame/500 behaviours with a trivial update");
BENCHMARK(frameOf500<Waiter>)->Name("Frame/500 behaviours each waiting in a routine");

} // namespace
