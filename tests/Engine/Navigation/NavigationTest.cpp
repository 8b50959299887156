#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"

using namespace engine;

namespace {

float horizontalDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A 20 × 20 floor with its top at y = 0 and a wall across the middle, open at both ends.
struct NavFixture : ::testing::Test {
    World world;

    GameObject& box(const char* name, Vec3 pos, Vec3 size) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(pos);
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    void SetUp() override {
        box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        box("Wall", {0, 1, 0}, {12, 2, 1});
    }
    NavMeshAgent& agent(const char* name, Vec3 pos) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(pos);
        return o.addComponent<NavMeshAgent>();
    }
    // Frames of 1/60 s, the destination set again on every one as the enemies do.
    void chase(NavMeshAgent& a, Vec3 target, int frames) {
        for (int i = 0; i < frames; ++i) {
            a.setDestination(target);
            world.stepFrame(1.f / 60.f);
        }
    }
};

TEST_F(NavFixture, AgentReachesATargetBehindAnObstacle) {
    NavMeshAgent& a = agent("Enemy", {0, 0, -5});
    Vec3 target{0, 0, 5};
    float closest = 1e9f, farthestSideways = 0;
    for (int i = 0; i < 60 * 15; ++i) {
        a.setDestination(target);
        world.stepFrame(1.f / 60.f);
        Vec3 p = a.transform().position();
        closest = std::min(closest, horizontalDistance(p, target));
        farthestSideways = std::max(farthestSideways, std::fabs(p.x));
        // Never through the wall: while beside it, it is off to one end.
        if (std::fabs(p.z) < 0.5f) {
            EXPECT_GT(std::fabs(p.x), 6.f);
        }
    }
    EXPECT_TRUE(world.service<NavMesh>().isBuilt());
    EXPECT_LT(horizontalDistance(a.transform().position(), target), 0.3f);
    EXPECT_GT(farthestSideways, 6.f);
    // Standing on the floor, not at the mesh's height offset.
    EXPECT_NEAR(a.transform().position().y, 0.f, 1e-3f);
    EXPECT_LT(a.remainingDistance(), 0.3f);
}

TEST_F(NavFixture, ADestinationSetOnEveryFrameIsSearchedOnlyWhenItMoves) {
    NavMeshAgent& a = agent("Enemy", {0, 0, -5});
    chase(a, {0, 0, 5}, 120);
    EXPECT_EQ(a.pathRequestCount(), 1);
    chase(a, {0.05f, 0, 5}, 10); // a small shuffle of the client keeps the path
    EXPECT_EQ(a.pathRequestCount(), 1);
    chase(a, {3, 0, 5}, 10);
    EXPECT_EQ(a.pathRequestCount(), 2);
}

TEST_F(NavFixture, SpeedZeroHoldsTheAgent) {
    NavMeshAgent& a = agent("Enemy", {-5, 0, -5});
    a.setSpeed(0);
    chase(a, {5, 0, -5}, 120);
    EXPECT_LT(horizontalDistance(a.transform().position(), {-5, 0, -5}), 1e-3f);
    // Stopped mid-walk: it stays where it was when its speed went to 0.
    a.setSpeed(3.5f);
    chase(a, {5, 0, -5}, 60);
    Vec3 stopped = a.transform().position();
    EXPECT_GT(stopped.x, -4.f);
    a.setSpeed(0);
    chase(a, {5, 0, -5}, 60);
    EXPECT_LT(horizontalDistance(a.transform().position(), stopped), 0.05f);
    EXPECT_EQ(a.velocity(), Vec3::zero());
}

TEST_F(NavFixture, StoppingDistanceStopsShortOfTheDestination) {
    NavMeshAgent& a = agent("Enemy", {-6, 0, -5});
    a.setStoppingDistance(2.f);
    chase(a, {6, 0, -5}, 60 * 8);
    float d = horizontalDistance(a.transform().position(), {6, 0, -5});
    EXPECT_LT(d, 2.3f);
    EXPECT_GT(d, 1.f);
}

TEST_F(NavFixture, AgentsKeepApart) {
    NavMeshAgent& a = agent("A", {-6, 0, -6});
    NavMeshAgent& b = agent("B", {-6, 0, -3});
    for (int i = 0; i < 60 * 6; ++i) {
        a.setDestination({6, 0, -5});
        b.setDestination({6, 0, -5});
        world.stepFrame(1.f / 60.f);
    }
    EXPECT_GT(horizontalDistance(a.transform().position(), b.transform().position()), 0.8f);
}

TEST_F(NavFixture, DeactivatedAgentLeavesAndComesBackWhereItWasPut) {
    NavMeshAgent& a = agent("Enemy", {-6, 0, -6});
    chase(a, {6, 0, -6}, 30);
    EXPECT_TRUE(a.isOnNavMesh());
    a.gameObject().setActive(false);
    EXPECT_FALSE(a.isOnNavMesh());
    a.transform().setPosition({5, 0, 6}); // the spawner parks and moves it
    a.gameObject().setActive(true);
    world.stepFrame(1.f / 60.f);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_LT(horizontalDistance(a.transform().position(), {5, 0, 6}), 0.2f);
    chase(a, {-5, 0, 6}, 60 * 6);
    EXPECT_LT(horizontalDistance(a.transform().position(), {-5, 0, 6}), 0.3f);
}

TEST_F(NavFixture, PathGoesAroundTheWall) {
    NavMesh& mesh = world.service<NavMesh>();
    ASSERT_TRUE(mesh.build());
    std::vector<Vec3> path = mesh.calculatePath({0, 0, -5}, {0, 0, 5});
    ASSERT_GE(path.size(), 3u);
    bool aroundAnEnd = false;
    for (Vec3 p : path)
        aroundAnEnd = aroundAnEnd || std::fabs(p.x) > 6.f;
    EXPECT_TRUE(aroundAnEnd);
    Vec3 onMesh;
    EXPECT_FALSE(mesh.samplePosition({0, 1, 0}, onMesh, 0.3f)); // the wall's own footprint
    EXPECT_TRUE(mesh.samplePosition({3, 0, 3}, onMesh, 0.5f));
}

TEST(NavScenes, TheMeshIsBuiltWhenASceneStartsEvenWithEveryAgentParked) {
    World w;
    w.registerScene("Level", 1, [](World& world) {
        auto& f = world.createObject("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<BoxCollider>().setSize({10, 1, 10});
        auto& enemy = world.createObject("Enemy");
        enemy.addComponent<NavMeshAgent>();
        enemy.setActive(false);
    });
    w.loadScene("Level");
    w.stepFrame(1.f / 60.f);
    EXPECT_TRUE(w.service<NavMesh>().isBuilt());
    EXPECT_GT(w.service<NavMesh>().polygonCount(), 0);
}

} // namespace
