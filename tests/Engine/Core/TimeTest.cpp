// The clocks: physics steps per game time, the game-time speed, and what a physics step sees.
#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::Time;
using engine::World;

TEST_F(CoreTest, OnePhysicsStepPerFiftiethOfASecondOfGameTime) {
    struct Case {
        float dt, speed;
        int frames, steps;
        double gameTime;
    } cases[] = {
        {1.f / 60.f, 1, 60, 50, 1},      {0.02f, 1, 50, 50, 1},       {0.05f, 1, 20, 50, 1},
        {1.f / 60.f, 0.5f, 60, 25, 0.5}, {1.f / 60.f, 2, 60, 100, 2}, {0.25f, 1, 4, 50, 1},
        {1.f / 3.f, 1, 3, 50, 1},        {1.f, 1, 3, 50, 1}, // a frame counts at most a third of a second
        {1.f / 60.f, 0, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + ", speed " + std::to_string(c.speed));
        int steps = 0;
        load([&](World& w) { probe(w.createObject("P"), "P").then["fixed"] = [&](Probe&) { ++steps; }; });
        steps = 0;
        Time::setTimeScale(c.speed);
        double before = world.clock().gameTime, realBefore = world.clock().realTime;
        dt = c.dt;
        stepFrames(c.frames);
        EXPECT_EQ(steps, c.steps);
        EXPECT_NEAR(world.clock().gameTime - before, c.gameTime, 1e-5);
        EXPECT_NEAR(world.clock().realTime - realBefore, c.frames * c.dt, 1e-5); // whatever the speed
        Time::setTimeScale(1);
        dt = 0.02f;
        drain();
    }
}

TEST_F(CoreTest, PhysicsStepSeesTheStepsClock) {
    dt = 0.05f;                                // two or three steps a frame
    std::vector<std::pair<float, float>> seen; // Time::time(), Time::deltaTime() in each step
    load([&](World& w) {
        probe(w.createObject("P"), "P").then["fixed"] = [&](Probe&) {
            seen.emplace_back(Time::time(), Time::deltaTime());
        };
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].first, 0.02f, 1e-6f);
    EXPECT_NEAR(seen[1].first, 0.04f, 1e-6f);
    EXPECT_EQ(seen[0].second, Time::fixedDeltaTime);
    // Outside the steps: the frame's own.
    EXPECT_NEAR(Time::time(), 0.05f, 1e-6f);
    EXPECT_EQ(Time::deltaTime(), 0.05f);
    stepFrame();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[4].first, 0.10f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 2u);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1f, 1e-6f);

    Time::setTimeScale(-1); // no running backwards
    EXPECT_EQ(Time::timeScale(), 0.f);
    Time::setTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
}

} // namespace
} // namespace coretest
