/*
 * Checks the navigation mesh, the agents that walk it and the reuse of meshes baked beforehand,
 * mostly on a floor with a wall across it. Agent tests set a destination and step the world in
 * frames of 1/60 s, with the mesh built along the way from the scene's colliders; others call
 * build() themselves. Bake tests take tileData() and buildKey() from one build, register them and
 * build equal geometry again, which then loads the bytes or starts anew. Registered bakes are
 * shared by all worlds, so they have to be cleared after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

using namespace engine;

namespace {

float horizontalDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

GameObject& box(World& world, const char* name, Vec3 pos, Vec3 size) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(pos);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
}

// A 20 × 20 floor with its top at y = 0 and a wall across the middle, open at both ends.
void floorAndWall(World& world) {
    // The centre is half the thickness below 0. The wall spans x from -6 to 6 and z from -0.5 to
    // 0.5, which leaves a gap of 4 at each end; the 6 and 0.5 in the tests come from here.
    box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    box(world, "Wall", {0, 1, 0}, {12, 2, 1});
}

struct NavFixture : ::testing::Test {
    World world;

    void SetUp() override { floorAndWall(world); }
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
    // The way round an end of the wall is at least 2 * hypot(6, 5), some 15.6 units, against 10
    // straight across; 15 seconds leave time for it.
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
    // 120 calls with an equal target cost one search; the count is what shows it, since the walk
    // could look the same either way.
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
    // A second of walking has to bring it past x = -4, more than one unit on, or the stop below
    // would prove nothing.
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
    // Above 2 there is slack for where exactly it comes to rest; the lower bound shows that it did
    // stop short and not walk on to the target.
    EXPECT_LT(d, 2.3f);
    EXPECT_GT(d, 1.f);
}

TEST_F(NavFixture, AgentsKeepApart) {
    NavMeshAgent& a = agent("A", {-6, 0, -6});
    // They start 3 apart and head for the same point, so without avoidance they would end up
    // inside each other.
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
    // Leaving takes effect at once, without a frame; coming back is checked after one.
    EXPECT_FALSE(a.isOnNavMesh());
    // Set while off the mesh, so the agent must rejoin from the transform and not from the place
    // where it left.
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
    // Start, end and at least one corner between them; a straight line through the wall would have
    // two points.
    ASSERT_GE(path.size(), 3u);
    bool aroundAnEnd = false;
    for (Vec3 p : path)
        aroundAnEnd = aroundAnEnd || std::fabs(p.x) > 6.f;
    EXPECT_TRUE(aroundAnEnd);
    Vec3 onMesh;
    // The wall reaches 0.5 to either side, so no walkable ground lies within 0.3 of its middle.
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
        // Parked before the first frame, so no active agent is there to ask for the mesh; the
        // start of the scene has to build it.
        enemy.setActive(false);
    });
    w.loadScene("Level");
    w.stepFrame(1.f / 60.f);
    EXPECT_TRUE(w.service<NavMesh>().isBuilt());
    EXPECT_GT(w.service<NavMesh>().polygonCount(), 0);
}

// ---------------------------------------------------------------- baked meshes

// The bakes a test registers are forgotten after it, as the bytes they point at are.
struct NavBakeFixture : NavFixture {
    // Owns the registered bytes until the test ends. Growing the outer vector moves the inner ones
    // without moving their buffers, so pointers handed out earlier stay valid.
    std::vector<std::vector<unsigned char>> kept;

    // The registry is static and outlives the test. TearDown runs before the members are
    // destroyed, so no entry is left pointing at freed bytes.
    void TearDown() override { NavMesh::clearBaked(); }
    // Registers `data` under `key`, with the checksum of `checksumOf` (the data itself by default).
    void registerBake(std::uint64_t key, std::vector<unsigned char> data,
                      const std::vector<unsigned char>* checksumOf = nullptr) {
        kept.push_back(std::move(data));
        const std::vector<unsigned char>& d = kept.back();
        const std::vector<unsigned char>& c = checksumOf ? *checksumOf : d;
        NavMesh::registerBaked(
            {key, NavMesh::checksumOf(c.data(), c.size()), d.empty() ? nullptr : d.data(), d.size()});
    }
};

TEST_F(NavBakeFixture, TheBuildKeyFollowsTheGeometryAndNothingElse) {
    NavMesh& mesh = world.service<NavMesh>();
    ASSERT_TRUE(mesh.build());
    const std::uint64_t key = mesh.buildKey();
    EXPECT_NE(key, 0u);
    ASSERT_TRUE(mesh.build());
    EXPECT_EQ(mesh.buildKey(), key);

    struct Case {
        const char* change;
        std::function<void(World&)> apply;
        bool changesKey;
    } cases[] = {
        {"nothing", [](World&) {}, false},
        {"an agent",
         [](World& w) {
             box(w, "Enemy", {5, 1, 5}, {1, 2, 1}).addComponent<NavMeshAgent>();
         },
         false},
        {"a trigger",
         [](World& w) {
             box(w, "Zone", {5, 1, 5}, {2, 2, 2}).getComponent<BoxCollider>()->setTrigger(true);
         },
         false},
        {"a rigid body",
         [](World& w) {
             box(w, "Crate", {5, 0.5f, 5}, {1, 1, 1}).addComponent<Rigidbody>();
         },
         false},
        {"the wall a little moved",
         [](World& w) {
             w.findIncludingInactive("Wall")->transform().setPosition({0, 1, 0.01f});
         },
         true},
        {"the wall switched off",
         [](World& w) { w.findIncludingInactive("Wall")->getComponent<BoxCollider>()->setEnabled(false); }, true},
        {"a box more",
         [](World& w) {
             box(w, "Crate", {5, 0.5f, 5}, {1, 1, 1});
         },
         true},
    };
    for (const Case& c : cases) {
        // A world of its own for each case, so changes do not add up. The "nothing" case shows
        // that equal geometry in another world gives an equal key, which is what lets a bake be
        // found again.
        World other;
        floorAndWall(other);
        c.apply(other);
        NavMesh& m = other.service<NavMesh>();
        ASSERT_TRUE(m.build()) << c.change;
        // The agent, the trigger and the rigid body bring box colliders too, yet none of those
        // enters the key; the plain box put where the rigid body stood does.
        EXPECT_EQ(m.buildKey() != key, c.changesKey) << c.change;
    }
}

TEST(NavBakeKey, EverySettingThatShapesTheMeshChangesTheKey) {
    const std::vector<float> verts{-5, 0, -5, 5, 0, -5, 5, 0, 5, -5, 0, 5};
    // Wound so that the normal points up: for 0, 2, 1 the edges (10, 0, 10) and (10, 0, 0) have
    // the cross product (0, 100, 0).
    const std::vector<int> tris{0, 2, 1, 0, 3, 2};
    const NavMeshBuildSettings base;
    const std::uint64_t key = NavMesh::buildKeyOf(verts, tris, base);
    struct Case {
        const char* change;
        std::function<void(NavMeshBuildSettings&)> apply;
        bool changesKey;
    } cases[] = {
        {"maxAgents", [](NavMeshBuildSettings& s) { s.maxAgents = 8; }, false},
        {"agentRadius", [](NavMeshBuildSettings& s) { s.agentRadius = 0.4f; }, true},
        {"agentHeight", [](NavMeshBuildSettings& s) { s.agentHeight = 1.8f; }, true},
        {"agentClimb", [](NavMeshBuildSettings& s) { s.agentClimb = 0.3f; }, true},
        {"agentSlope", [](NavMeshBuildSettings& s) { s.agentSlope = 40.f; }, true},
        {"cellSize", [](NavMeshBuildSettings& s) { s.cellSize = 0.3f; }, true},
        {"cellHeight", [](NavMeshBuildSettings& s) { s.cellHeight = 0.2f; }, true},
        {"layerMask", [](NavMeshBuildSettings& s) { s.layerMask = 1; }, true},
    };
    for (const Case& c : cases) {
        // A fresh copy, so each case differs from base in one setting. The value set must differ
        // from the default, or the key would stay.
        NavMeshBuildSettings s = base;
        c.apply(s);
        EXPECT_EQ(NavMesh::buildKeyOf(verts, tris, s) != key, c.changesKey) << c.change;
    }
    std::vector<float> moved = verts;
    // Element 1 is the height of the first corner; a shift of 0.001 is enough to count.
    moved[1] = 0.001f;
    EXPECT_NE(NavMesh::buildKeyOf(moved, tris, base), key);
    // The same triangles, wound the other way, face down: another mesh.
    EXPECT_NE(NavMesh::buildKeyOf(verts, {0, 1, 2, 0, 2, 3}, base), key);
}

TEST_F(NavBakeFixture, ABakedMeshIsTheMeshItWasBakedFrom) {
    NavMesh& fresh = world.service<NavMesh>();
    ASSERT_TRUE(fresh.build());
    EXPECT_FALSE(fresh.isBaked());
    const std::vector<Vec3> path = fresh.calculatePath({0, 0, -5}, {0, 0, 5});
    ASSERT_GE(path.size(), 3u);
    // From here a build with this key can take these bytes; the other world arrives at the same
    // key from equal geometry.
    registerBake(fresh.buildKey(), fresh.tileData());

    World other;
    floorAndWall(other);
    LogCapture log;
    NavMesh& baked = other.service<NavMesh>();
    ASSERT_TRUE(baked.build());
    EXPECT_TRUE(baked.isBaked());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(baked.polygonCount(), fresh.polygonCount());
    // Compared exactly: the same bytes searched the same way give equal floats, so no tolerance is
    // needed.
    EXPECT_EQ(baked.calculatePath({0, 0, -5}, {0, 0, 5}), path);
    EXPECT_EQ(baked.tileData(), fresh.tileData());
    // And agents walk on it: around the wall to the other side.
    GameObject& o = other.createObject("Enemy");
    o.transform().setPosition({0, 0, -5});
    NavMeshAgent& a = o.addComponent<NavMeshAgent>();
    for (int i = 0; i < 60 * 15; ++i) {
        a.setDestination({0, 0, 5});
        other.stepFrame(1.f / 60.f);
    }
    EXPECT_LT(horizontalDistance(o.transform().position(), {0, 0, 5}), 0.3f);
}

TEST_F(NavBakeFixture, ADamagedBakeIsBuiltAgainWithOneErrorLine) {
    NavMesh& fresh = world.service<NavMesh>();
    ASSERT_TRUE(fresh.build());
    const std::vector<unsigned char> good = fresh.tileData();
    // The cases below touch fixed offsets, up to byte 24, and cut to 20 bytes, so the data must be
    // longer than that.
    ASSERT_GT(good.size(), 64u);
    struct Case {
        const char* damage;
        std::function<void(std::vector<unsigned char>&)> apply;
        bool checksumAfter; // the checksum is of the damaged bytes: they pass it, Detour's reading not
    } cases[] = {
        {"a flipped byte", [](std::vector<unsigned char>& d) { d[d.size() / 2] ^= 0x10; }, false},
        {"cut short", [](std::vector<unsigned char>& d) { d.resize(d.size() - 4); }, true},
        {"cut to half its header", [](std::vector<unsigned char>& d) { d.resize(20); }, true},
        {"another Detour version", [](std::vector<unsigned char>& d) { d[4] ^= 0x7f; }, true},
        {"a count past the end", [](std::vector<unsigned char>& d) { d[24] ^= 0x40; }, true},
        {"no bytes", [](std::vector<unsigned char>& d) { d.clear(); }, true},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> damaged = good;
        c.apply(damaged);
        registerBake(fresh.buildKey(), damaged, c.checksumAfter ? &damaged : &good);
        World other;
        floorAndWall(other);
        LogCapture log;
        NavMesh& m = other.service<NavMesh>();
        EXPECT_TRUE(m.build()) << c.damage;
        EXPECT_FALSE(m.isBaked()) << c.damage;
        // The fallback gives the same bytes as the first build, so a damaged bake costs time and
        // not quality.
        EXPECT_EQ(m.tileData(), good) << c.damage;
        // One line in all: a second would mean that the failed load reported itself on the way.
        ASSERT_EQ(log.lines().size(), 1u) << c.damage;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << c.damage;
        EXPECT_EQ(log.lines()[0].text, "navigation: the baked mesh for the scene is damaged; building it")
            << c.damage;
    }
}

TEST_F(NavBakeFixture, ASceneStartsFromItsBakeAndWithoutOneSaysItBuilds) {
    World w;
    w.registerScene("Nivel", 1, [](World& world) {
        floorAndWall(world);
        world.createObject("Enemy").addComponent<NavMeshAgent>();
    });
    LogCapture log;
    w.loadScene("Nivel");
    w.stepFrame(1.f / 60.f);
    NavMesh& m = w.service<NavMesh>();
    EXPECT_TRUE(m.isBuilt());
    EXPECT_FALSE(m.isBaked());
    EXPECT_EQ(log.count("navigation: no baked mesh for Nivel; building it"), 1);
    EXPECT_EQ(log.lines().size(), 1u);

    // The key is the one this scene was just built under; loading it again makes equal geometry,
    // so the lookup finds this bake.
    registerBake(m.buildKey(), m.tileData());
    log.clear();
    w.loadScene("Nivel");
    w.stepFrame(1.f / 60.f);
    EXPECT_TRUE(m.isBaked());
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
