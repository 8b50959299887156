// The seeded generator: the bounds of its ranges, and that a seeded scene repeats exactly.
#include <bit>
#include <cstring>

#include "CoreFixture.h"
#include "Engine/Core/Random.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::Random;
using engine::World;

TEST(Random, IntegerRangeNeverYieldsItsUpperBound) {
    struct Case {
        int min, max;
    } cases[] = {{0, 3}, {-2, 1}, {10, 11}, {-5, -3}, {0, 2}};
    Random::seed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::range(c.min, c.max));
        std::set<int> every;
        for (int v = c.min; v < c.max; ++v)
            every.insert(v);
        EXPECT_EQ(seen, every);
    }
    EXPECT_EQ(Random::range(4, 4), 4);
    EXPECT_EQ(Random::range(4, 2), 4);
    for (int i = 0; i < 100; ++i) {
        int v = Random::range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangesIncludeBothBounds) {
    Random::seed(2);
    // Between 1 and the next float up, only the two bounds can come out: both must.
    const float lo = 1.f, hi = std::nextafter(1.f, 2.f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::range(lo, hi));
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));

    float smallest = 1, largest = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
        float r = Random::range(-3.f, 5.f);
        ASSERT_GE(r, -3.f);
        ASSERT_LE(r, 5.f);
    }
    EXPECT_LT(smallest, 0.001f);
    EXPECT_GT(largest, 0.999f);
    EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
}

// Wanders at random, spawns a copy now and then, and lets each copy go after a random time.
class Wanderer : public engine::Behaviour {
public:
    void start() override { startRoutine(spawnNowAndThen()); }
    void update() override {
        engine::Vec3 step{Random::range(-1.f, 1.f), 0, Random::range(-1.f, 1.f)};
        transform().translate(step * engine::Time::deltaTime());
    }

private:
    engine::Routine spawnNowAndThen() {
        for (;;) {
            co_await engine::WaitSeconds{Random::range(0.1f, 0.6f)};
            if (gameObject().parent() || Random::range(0, 3) != 0) continue;
            engine::Template copy{"Copy", [](GameObject& root) { root.addComponent<Wanderer>(); }};
            GameObject* spawned = engine::instantiate(copy, transform().position(), {}, &gameObject());
            engine::destroy(*spawned, Random::range(0.2f, 2.f));
        }
    }
};

// Names and exact position bits of every object after `frames` frames of a seeded run.
std::vector<std::string> runSeeded(std::uint64_t seed, int frames) {
    World world(engine::WorldOptions{{}, seed});
    world.registerScene("Field", 0, [](World& w) {
        for (int i = 0; i < 5; ++i)
            w.createObject("W" + std::to_string(i)).addComponent<Wanderer>();
    });
    world.loadScene("Field");
    world.stepFrames(frames, 1.f / 60.f);
    std::vector<std::string> state;
    for (const auto& o : world.objects()) {
        engine::Vec3 p = o->transform().position();
        state.push_back(o->name() + " " + std::to_string(std::bit_cast<std::uint32_t>(p.x)) + " " +
                        std::to_string(std::bit_cast<std::uint32_t>(p.z)));
    }
    return state;
}

TEST(Random, SeededSceneRepeatsExactly) {
    auto first = runSeeded(42, 600);
    auto again = runSeeded(42, 600);
    EXPECT_GT(first.size(), 5u); // copies were made, and not all of them went
    EXPECT_EQ(first, again);
    EXPECT_NE(first, runSeeded(43, 600));
}

} // namespace
} // namespace coretest
