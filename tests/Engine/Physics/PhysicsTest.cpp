/*
 * Checks the physics through whole frames: a test builds objects in a World, steps it by kStep,
 * changes something by hand or by force, steps again and then reads the outcome. The outcome comes
 * from a probe's log of trigger callbacks, from the static Physics queries, or from the poses and
 * speeds of bodies and characters. Most scenes begin with a step before the action under test, so
 * that new objects are known to the simulation at their starting places. Two fixtures extend the
 * common one, one with a trigger zone and a walker, the other with a floor and a player. Tests
 * that need a clean scene for each case make their own World inside the loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

using namespace engine;

namespace {

// Frame counts turn into time at 50 frames a second: frames(60) is 1.2 s, and a speed of 3 covers
// 0.06 a frame.
constexpr float kStep = 0.02f; // one frame = one physics step

// Logs every trigger callback it receives as "enter:Other", "stay:Other", "exit:Other".
struct TriggerProbe : Behaviour {
    // Kept in order of arrival, so a test can compare the whole list when order matters, or use
    // count() when only the number does.
    std::vector<std::string> events;
    // The name logged is that of the object the collider sits on. For a shape on a child of a body
    // that is the child's name, not the body's.
    void onTriggerEnter(Collider& c) override { events.push_back("enter:" + c.gameObject().name()); }
    void onTriggerStay(Collider& c) override { events.push_back("stay:" + c.gameObject().name()); }
    void onTriggerExit(Collider& c) override { events.push_back("exit:" + c.gameObject().name()); }
    // Matches at the start of the entry only, since rfind with position 0 tries no later place.
    // "exit" therefore counts exits of all objects, while "exit:Walker" would also count one named
    // "Walker2".
    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& e : events)
            if (e.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

struct PhysicsFixture : ::testing::Test {
    // Must stay declared above `physics`, whose initialiser calls into it. gtest builds a new
    // fixture for each test, so no object carries over from one test to the next.
    World world;
    PhysicsWorld& physics = world.service<PhysicsWorld>();

    // `pos` is the centre and `size` the full edge lengths. The box has no Rigidbody, so it is
    // static scenery unless the caller adds one to the returned object.
    GameObject& box(const char* name, Vec3 pos, Vec3 size, bool trigger = false) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(pos);
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    // One unit thick and centred at y = -0.5, which puts its top face at y = 0. A thing at rest on
    // it therefore has its centre at half its own height.
    GameObject& floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    void frames(int n) { world.stepFrames(n, kStep); }
};

// A trigger zone at the origin and a walker (a sphere moved by hand) crossing it along x.
struct TriggerWalk : PhysicsFixture {
    // These four point at things the world owns. They are set in SetUp and are of no use once a
    // test destroys the object behind them.
    GameObject* zone = nullptr;
    GameObject* walker = nullptr;
    TriggerProbe* zoneProbe = nullptr;
    TriggerProbe* walkerProbe = nullptr;

    // The walker starts at x = -4, well clear of the zone's face at x = -1, so the first frame
    // registers both without a contact and the logs start empty.
    void SetUp() override {
        zone = &box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        zoneProbe = &zone->addComponent<TriggerProbe>();
        walker = &world.createObject("Walker");
        walker->transform().setPosition({-4, 0, 0});
        walker->addComponent<SphereCollider>().setRadius(0.25f);
        walkerProbe = &walker->addComponent<TriggerProbe>();
        frames(1);
    }
    // One frame at x.
    void at(float x) {
        walker->transform().setPosition({x, 0, 0});
        frames(1);
    }
};

TEST_F(TriggerWalk, EnterStayExitWhileWalkingThrough) {
    // Inside while |x| < 1.25: x = -1, -0.5, 0, 0.5, 1 are five steps inside.
    for (float x = -3.f; x <= 3.01f; x += 0.5f)
        at(x);
    // The first frame inside gives the enter in place of a stay, so five frames inside make one
    // enter and four stays. The exit comes on the frame at x = 1.5, where the ball's near side is
    // at 1.25, past the face at 1.
    EXPECT_EQ(zoneProbe->count("enter:Walker"), 1);
    EXPECT_EQ(zoneProbe->count("stay:Walker"), 4);
    EXPECT_EQ(zoneProbe->count("exit:Walker"), 1);
    EXPECT_EQ(walkerProbe->events, (std::vector<std::string>{"enter:Zone", "stay:Zone", "stay:Zone",
                                                             "stay:Zone", "stay:Zone", "exit:Zone"}));
}

TEST_F(TriggerWalk, SwitchedOffInsideLeavesSilentlyAndEntersAgain) {
    at(0);
    at(0);
    ASSERT_EQ(zoneProbe->events, (std::vector<std::string>{"enter:Walker", "stay:Walker"}));
    // Switching the collider off drops the contact without an exit, and switching it on again
    // gives a second enter. Enters and exits therefore need not balance for a listener that counts
    // them.
    walker->getComponent<SphereCollider>()->setEnabled(false);
    frames(3);
    EXPECT_EQ(zoneProbe->events, (std::vector<std::string>{"enter:Walker", "stay:Walker"}));
    walker->getComponent<SphereCollider>()->setEnabled(true);
    frames(1);
    EXPECT_EQ(zoneProbe->count("enter:Walker"), 2);
    EXPECT_EQ(zoneProbe->count("exit:Walker"), 0);
}

TEST_F(TriggerWalk, DeactivatedOrDestroyedInsideLeavesSilently) {
    at(0);
    walker->setActive(false);
    frames(2);
    EXPECT_EQ(zoneProbe->count("exit"), 0);
    walker->setActive(true);
    frames(1);
    EXPECT_EQ(zoneProbe->count("enter:Walker"), 2);
    // From here on only the zone's probe is read, because walkerProbe goes with its object.
    world.destroy(*walker);
    frames(3);
    EXPECT_EQ(zoneProbe->count("exit"), 0);
    // The contact itself must be gone, not just quiet: a record left behind would still be counted
    // here.
    EXPECT_EQ(physics.contactCount(), 0);
}

TEST_F(TriggerWalk, SwitchedOffInsideItsOwnEnterCallbackGetsNoStay) {
    // Changes the contact from inside its own delivery, at the moment the simulation is still
    // telling the two sides about it.
    struct OffOnEnter : Behaviour {
        void onTriggerEnter(Collider&) override {
            gameObject().getComponent<SphereCollider>()->setEnabled(false);
        }
    };
    walker->addComponent<OffOnEnter>();
    at(0);
    at(0);
    // The zone heard the enter (delivered before the walker's side), then nothing more.
    EXPECT_EQ(zoneProbe->events, (std::vector<std::string>{"enter:Walker"}));
    EXPECT_EQ(walkerProbe->count("stay"), 0);
}

TEST_F(TriggerWalk, TriggerMadeSolidEndsContactsWithExit) {
    at(0);
    at(0);
    // Unlike a collider that is switched off, a trigger turned solid is still there, so both sides
    // are told that the contact ended. The second of the two frames shows that the exit is sent
    // once.
    zone->getComponent<BoxCollider>()->setTrigger(false);
    frames(2);
    EXPECT_EQ(zoneProbe->events, (std::vector<std::string>{"enter:Walker", "stay:Walker", "exit:Walker"}));
    EXPECT_EQ(walkerProbe->count("exit:Zone"), 1);
}

// Where a ball or capsule just touches a box zone, or just misses it: face contact within a
// hundredth, a turned box, a capsule end inside, and a capsule that crosses the zone with both
// ends outside.
TEST_F(PhysicsFixture, TriggerContactStartsExactlyWhereTheShapesMeet) {
    struct Case {
        const char* what;
        float yawDeg;
        // The axis is 0 for x, 1 for y and 2 for z.
        int direction; // -1: a ball of radius 0.25; else a capsule along this axis
        float height;
        Vec3 at; // in the zone's frame
        bool touches;
    };
    // The zone's faces lie 1 from its centre. A ball of radius 0.25 at 1.24 reaches in to 0.99 and
    // touches; at 1.26 it stops at 1.01 and misses. Capsule height includes the round ends: height
    // 2 along x at 1.98 reaches 0.98, and at 2.02 only 1.02. The capsule of height 6 ends at z =
    // ±3, so only its side can touch: 1.2 - 0.25 = 0.95 does, 1.3 - 0.25 = 1.05 does not.
    const Case cases[] = {
        {"ball at a face", 0, -1, 0, {1.24f, 0, 0}, true},
        {"ball off a face", 0, -1, 0, {1.26f, 0, 0}, false},
        {"ball at a turned face", 30, -1, 0, {0, 0, 1.24f}, true},
        {"ball off a turned face", 30, -1, 0, {0, 0, 1.26f}, false},
        {"upright capsule at a face", 0, 1, 2, {1.24f, 0.5f, 0}, true},
        {"capsule end in the zone", 30, 0, 2, {1.98f, 0, 0}, true},
        {"capsule end off the zone", 30, 0, 2, {2.02f, 0, 0}, false},
        {"capsule across, ends outside", 0, 2, 6, {1.2f, 0, 0}, true},
        {"capsule beside, ends outside", 0, 2, 6, {1.3f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the enter count at 0 to begin with and leaves no earlier
        // zone at the origin.
        World w;
        auto& zone = w.createObject("Zone");
        zone.transform().setEulerAngles({0, c.yawDeg, 0});
        auto& box = zone.addComponent<BoxCollider>();
        box.setSize({2, 2, 2});
        box.setTrigger(true);
        auto& probe = zone.addComponent<TriggerProbe>();
        auto& walker = w.createObject("Walker");
        // Far outside the zone for the first step, so an enter can only come from the step after
        // the walker is put in place.
        walker.transform().setPosition({50, 0, 0});
        if (c.direction < 0) {
            walker.addComponent<SphereCollider>().setRadius(0.25f);
        } else {
            auto& capsule = walker.addComponent<CapsuleCollider>();
            capsule.setRadius(0.25f);
            capsule.setHeight(c.height);
            capsule.setDirection(c.direction);
        }
        // The walker takes the zone's turn and its offset is turned likewise below, so `at` and
        // the capsule's axis both hold in the zone's own frame whatever the yaw.
        walker.transform().setRotation(zone.transform().rotation());
        w.stepFrames(1, kStep);
        walker.transform().setPosition(zone.transform().rotation() * c.at);
        w.stepFrames(1, kStep);
        EXPECT_EQ(probe.count("enter:Walker"), c.touches ? 1 : 0) << c.what;
    }
}

TEST_F(PhysicsFixture, StaticSceneryInAStaticZoneGivesNoContacts) {
    floor();
    // The zone spans y = -1 to 1 and so overlaps the floor, which fills -1 to 0. Neither has a
    // body or is moved, and such a pair must stay unreported even with a listener on the zone.
    auto& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& probe = zone.addComponent<TriggerProbe>();
    frames(3);
    EXPECT_TRUE(probe.events.empty());
}

TEST_F(PhysicsFixture, CharacterControllerTouchesTriggers) {
    floor();
    auto& zone = box("Zone", {3, 1, 0}, {2, 2, 2}, true);
    auto& probe = zone.addComponent<TriggerProbe>();
    auto& player = world.createObject("Player");
    player.transform().setPosition({0, 1.05f, 0});
    auto& cc = player.addComponent<CharacterController>();
    frames(1);
    // Thirty moves of 0.1 bring the player to about x = 3, the middle of the zone. With its radius
    // of 0.5 it meets the face at x = 2 from x = 1.5 on, halfway through the loop, which leaves
    // well over five stays. The small downward part keeps it on the floor.
    for (int i = 0; i < 30; ++i) {
        cc.move({0.1f, -0.01f, 0});
        frames(1);
    }
    EXPECT_EQ(probe.count("enter:Player"), 1);
    EXPECT_GT(probe.count("stay:Player"), 5);
    // Thirty more moves end near x = 6, beyond the 4.5 at which the player's back side leaves the
    // face at x = 4.
    for (int i = 0; i < 30; ++i) {
        cc.move({0.1f, -0.01f, 0});
        frames(1);
    }
    EXPECT_EQ(probe.count("exit:Player"), 1);
}

// A crate asleep in a zone: while nothing moves its contact stays; it ends when either side moves,
// the zone through its parent, and starts again when the zone comes back.
TEST_F(PhysicsFixture, ContactsOfStillThingsStayUntilEitherMoves) {
    floor();
    auto& holder = world.createObject("Holder");
    auto& zone = box("Zone", {0, 0.5f, 0}, {2, 1, 2}, true);
    zone.transform().setParent(&holder.transform());
    auto& probe = zone.addComponent<TriggerProbe>();
    auto& crate = box("Crate", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    auto& body = crate.addComponent<Rigidbody>();
    // Waits for sleep rather than for a fixed time, with a limit of 400 frames (8 s) so that a
    // body that stays awake fails the assertion below instead of looping on.
    for (int i = 0; i < 400 && !body.isSleeping(); ++i)
        frames(1);
    ASSERT_TRUE(body.isSleeping());
    ASSERT_EQ(probe.count("enter:Crate"), 1);
    // How many stays came before depends on how long the crate took to settle, so the count is
    // taken here and only the growth is checked: one for each frame, even asleep.
    const int stays = probe.count("stay:Crate");
    frames(10);
    EXPECT_EQ(probe.count("stay:Crate"), stays + 10);
    holder.transform().setPosition({5, 0, 0});
    frames(1);
    EXPECT_EQ(probe.count("exit:Crate"), 1);
    // Moving the zone away ends the contact but must not wake the crate.
    EXPECT_TRUE(body.isSleeping());
    holder.transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(probe.count("enter:Crate"), 2);
    // The impulse also has to wake the sleeping crate; this time it is the crate that leaves the
    // zone.
    body.addForce({0, 0, 400}, ForceMode::Impulse);
    frames(30);
    EXPECT_EQ(probe.count("exit:Crate"), 2);
}

// A sleeping crate knocked by a ball wakes inside the step: its object follows it in that step.
TEST_F(PhysicsFixture, ABodyWokenInsideAStepHasItsPoseWrittenBack) {
    floor();
    auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& crateBody = crate.addComponent<Rigidbody>();
    for (int i = 0; i < 400 && !crateBody.isSleeping(); ++i)
        frames(1);
    ASSERT_TRUE(crateBody.isSleeping());
    auto& ball = world.createObject("Ball");
    ball.transform().setPosition({-3, 0.5f, 0});
    ball.addComponent<SphereCollider>().setRadius(0.5f);
    auto& ballBody = ball.addComponent<Rigidbody>();
    ballBody.setMass(5);
    frames(1);
    // At 40 the ball covers 0.8 a frame. Its front starts at x = -2.5 and the crate's face is at
    // -0.5, so they meet in about the third frame.
    ballBody.setVelocity({40, 0, 0});
    bool woke = false;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Remembered across frames, because the crate may have gone back to sleep before the loop
        // ends.
        woke = woke || !crateBody.isSleeping();
        const Vec3 seen = crate.transform().position(), simulated = crateBody.position();
        // Compared in each frame, the one of the knock included. If the object followed its body a
        // frame late, the gap would show only there and be gone by the end.
        ASSERT_LT(Vec3::distance(seen, simulated), 1e-5f) << "step " << i;
    }
    EXPECT_TRUE(woke);
    EXPECT_GT(crate.transform().position().x, 0.1f);
}

// Contacts nobody listens to are not followed; a listener that comes later hears an enter.
TEST_F(PhysicsFixture, AListenerAddedInsideAZoneHearsAnEnter) {
    floor();
    auto& zone = box("Zone", {0, 0.5f, 0}, {2, 1, 2}, true);
    auto& crate = box("Crate", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    auto& body = crate.addComponent<Rigidbody>();
    for (int i = 0; i < 400 && !body.isSleeping(); ++i)
        frames(1);
    EXPECT_EQ(physics.contactCount(), 0);
    auto& probe = zone.addComponent<TriggerProbe>();
    // The listener gets nothing for the time before it was added: the first frame gives the enter
    // and the second the first stay.
    frames(2);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"enter:Crate", "stay:Crate"}));
}

TEST_F(PhysicsFixture, TriggersOnABodyReportToTheBodyObject) {
    floor();
    auto& zone = box("Zone", {0, 0.5f, 0}, {2, 1, 2}, true);
    auto& zoneProbe = zone.addComponent<TriggerProbe>();
    auto& body = world.createObject("Ball");
    body.transform().setPosition({0, 3, 0});
    body.addComponent<Rigidbody>();
    // The body's object has no collider of its own, only this child has. The zone hears of the
    // child that holds the shape, while the callback for the other side arrives at the object with
    // the Rigidbody.
    auto& child = world.createObject("BallShape", &body);
    child.addComponent<SphereCollider>().setRadius(0.3f);
    auto& bodyProbe = body.addComponent<TriggerProbe>();
    frames(60);
    EXPECT_EQ(zoneProbe.count("enter:BallShape"), 1);
    EXPECT_EQ(bodyProbe.count("enter:Zone"), 1);
}

// ---------------------------------------------------------------- queries

TEST_F(PhysicsFixture, RayWithAMaskThatExcludesALayerPassesThrough) {
    auto& nearWall = box("Near", {0, 0, 5}, {4, 4, 1});
    nearWall.setLayer(8);
    box("Far", {0, 0, 10}, {4, 4, 1});
    frames(1);
    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in world units: the wall's front
    // face is at 5 - 0.5 = 4.5, not at half of that.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit, 100.f));
    EXPECT_EQ(hit.object->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, ~LayerMask::of(8)));
    EXPECT_EQ(hit.object->name(), "Far");
    // The far wall's face is at 9.5, so a ray of length 5 that skips the near layer ends before
    // it.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 5.f, ~LayerMask::of(8)));
}

TEST_F(PhysicsFixture, RayOnAChildColliderOfABodyReportsTheBodyObject) {
    auto& barrel = world.createObject("Barrel");
    barrel.transform().setPosition({0, 0, 5});
    barrel.addComponent<Rigidbody>().setKinematic(true);
    auto& part = world.createObject("Part", &barrel);
    part.transform().setLocalPosition({1, 0, 0});
    part.addComponent<BoxCollider>();
    frames(1);
    RaycastHit hit;
    // Aimed at x = 1, where the child part sits. The hit names the body's object as `object` and
    // the part's own collider as `collider`, so callers can tell which shape was struck.
    ASSERT_TRUE(Physics::raycast({1, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object, &barrel);
    EXPECT_EQ(&hit.transform(), &barrel.transform());
    EXPECT_EQ(hit.collider, part.getComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, barrel.getComponent<Rigidbody>());
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit)); // the body's own origin has no shape
}

TEST_F(PhysicsFixture, RaysMeetEachShapeAtItsSurface) {
    auto& pill = world.createObject("Pill"); // a lying capsule: 4 long along x, radius 0.5
    pill.transform().setPosition({0, 0, 5});
    auto& cap = pill.addComponent<CapsuleCollider>();
    cap.setDirection(0);
    cap.setHeight(4);
    auto& ball = world.createObject("Ball");
    ball.transform().setPosition({0, 0, -5});
    ball.transform().setLocalScale({2, 2, 2});
    ball.addComponent<SphereCollider>(); // radius 0.5, scaled to 1
    auto& crate = world.createObject("Crate");
    crate.transform().setPosition({5, 0, 0});
    crate.transform().setEulerAngles({0, 45, 0});
    crate.addComponent<BoxCollider>().setCenter({0, 1, 0});
    frames(1);
    struct Case {
        Vec3 origin, dir;
        const char* object;
        float distance;
        Vec3 normal;
    };
    // The crate is turned by 45 degrees, so it shows the ray an edge at half its diagonal: 5 -
    // 0.707 = 4.293. Its collider is raised by 1, which puts the top at 1.5 and the ray from y = 5
    // at 3.5. The capsule's height of 4 counts the caps, so its end is at x = -2, 3 from the ray's
    // start at -5.
    const float s2 = std::sqrt(2.f);
    for (const Case& c : {
             Case{{0, 0, 0}, {0, 0, 1}, "Pill", 4.5f, {0, 0, -1}},    // its side
             Case{{-5, 0, 5}, {1, 0, 0}, "Pill", 3.f, {-1, 0, 0}},    // its end cap
             Case{{1.5f, 3, 5}, {0, -1, 0}, "Pill", 2.5f, {0, 1, 0}}, // the top of its side
             Case{{0, 0, 0}, {0, 0, -1}, "Ball", 4.f, {0, 0, 1}},     // scaled radius
             Case{{0, 1, 0}, {1, 0, 0}, "Crate", 5.f - s2 / 2, {}},   // a turned corner, raised
             Case{{5, 5, 0}, {0, -1, 0}, "Crate", 3.5f, {0, 1, 0}},   // its top, raised by its centre
         }) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.origin, c.dir, hit)) << c.object;
        EXPECT_EQ(hit.object->name(), c.object);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.object;
        // An all-zero normal in a case means it is not checked: on the crate's edge either of two
        // faces could give it. Otherwise a dot product of 1 means that the two unit vectors point
        // the same way.
        if (c.normal.x != 0 || c.normal.z != 0 || c.normal.y != 0) {
            EXPECT_NEAR(Vec3::dot(hit.normal, c.normal), 1.f, 1e-3f) << c.object;
        }
    }
}

TEST_F(PhysicsFixture, RaysSeeTriggersByTheGlobalSetting) {
    box("Zone", {0, 0, 3}, {2, 2, 1}, true);
    box("Wall", {0, 0, 6}, {2, 2, 1});
    frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name(), "Zone");
    Physics::setQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name(), "Wall");
    // An explicit choice in the call wins over the global setting, which is still off here.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, Physics::defaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.object->name(), "Zone");
}

TEST_F(PhysicsFixture, RayFromInsideAColliderIgnoresIt) {
    auto& ball = world.createObject("Ball");
    ball.addComponent<SphereCollider>().setRadius(1.f);
    box("Wall", {0, 0, 6}, {2, 2, 1});
    frames(1);
    RaycastHit hit;
    // The ray starts at the centre of the ball. The ball must be reported neither at distance 0
    // nor where the ray leaves it, so the wall behind is the first hit.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name(), "Wall");
}

TEST_F(PhysicsFixture, SwitchedOffCollidersAreNotHit) {
    auto& wall = box("Wall", {0, 0, 6}, {2, 2, 1});
    frames(1);
    // No frame runs between the switch and the ray: queries must see a collider go off and on at
    // once, not at the next step.
    wall.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    wall.getComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsFixture, SphereOverlapFindsTriggersAndSolidsOnEveryLayer) {
    auto& zone = box("Zone", {1, 0, 0}, {1, 1, 1}, true);
    zone.setLayer(9);
    auto& crate = box("Crate", {-1, 0, 0}, {1, 1, 1});
    crate.setLayer(3);
    box("Far", {10, 0, 0}, {1, 1, 1});
    auto& barrel = world.createObject("Barrel");
    barrel.transform().setPosition({0, 0, 1.2f});
    barrel.addComponent<Rigidbody>().setUseGravity(false);
    barrel.addComponent<CapsuleCollider>().setRadius(0.5f);
    frames(1);
    // The zone and the crate start 0.5 from the centre, and the barrel's side is at 1.2 - 0.5 =
    // 0.7, all within the radius of 1; the far box starts at 9.5. The comparison below also fixes
    // the order, which here is that of creation.
    std::vector<Collider*> found = Physics::overlapSphere({0, 0, 0}, 1.f);
    std::vector<std::string> names;
    for (Collider* c : found)
        names.push_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Crate", "Barrel"}));
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 1.f, LayerMask::of(3)).size(), 1u);
}

// ---------------------------------------------------------------- bodies

TEST_F(PhysicsFixture, DynamicBodyFallsRestsOnTheFloorAndSleeps) {
    floor();
    auto& crate = box("Crate", {0, 3, 0}, {1, 1, 1});
    auto& rb = crate.addComponent<Rigidbody>();
    frames(10);
    EXPECT_LT(crate.transform().position().y, 3.f);
    EXPECT_LT(rb.velocity().y, -1.f);
    frames(300);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(rb.isSleeping());
    // Sleep must also show in the world's own count, not just in the body's flag.
    EXPECT_EQ(physics.awakeBodyCount(), 0);
}

// Pieces thrown by a blast: thin and fast, a step's travel longer than their thickness. They stop
// at a wall, whichever side they hit it with, instead of passing through.
TEST_F(PhysicsFixture, FastThinPiecesDoNotPassThroughAWall) {
    floor();
    box("Wall", {0, 2, 3}, {10, 4, 1});
    struct Case {
        Vec3 size;
        float speed;
    };
    // In one step these travel 0.5, 0.8 and 1.2. The last is more than the wall's whole thickness
    // of 1, so a check of end positions alone could miss the wall entirely.
    for (const Case& c :
         {Case{{0.4f, 1.f, 0.08f}, 25.f}, Case{{0.08f, 0.4f, 1.f}, 40.f}, Case{{0.2f, 0.2f, 0.2f}, 60.f}}) {
        auto& piece = box("Piece", {0, 1.5f, 0}, c.size);
        auto& rb = piece.addComponent<Rigidbody>();
        rb.setUseGravity(false);
        frames(1);
        rb.setVelocity({0, 0, c.speed});
        frames(20);
        // The wall's front face is at z = 2.5. The limit is on the piece's centre and leaves 0.1
        // for a piece that sinks in a little.
        EXPECT_LT(piece.transform().position().z, 2.6f) << c.size.x << "x" << c.size.y << "x" << c.size.z;
        // Removed, with a frame to take effect, so the next piece does not start inside this one.
        world.destroy(piece);
        frames(1);
    }
}

// What tends to rest goes to sleep soon after it stops, and not while it still slides.
TEST_F(PhysicsFixture, ABodySleepsSoonAfterItComesToRest) {
    floor();
    auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& rb = crate.addComponent<Rigidbody>();
    frames(1);
    rb.setVelocity({3, 0, 0});
    // `slid` is the last frame in which the crate was faster than 0.05, and `slept` the first in
    // which it slept, with -1 for not yet. The crate must sleep after its last slide, but at most
    // 40 frames (0.8 s) after it.
    int slid = 0, slept = -1;
    for (int i = 0; i < 200 && slept < 0; ++i) {
        frames(1);
        if (rb.velocity().length() > 0.05f) slid = i;
        if (rb.isSleeping()) slept = i;
    }
    ASSERT_GE(slept, 0);
    EXPECT_GT(slept, slid);
    EXPECT_LE(slept - slid, 40); // under a second still
}

TEST_F(PhysicsFixture, MovingADynamicBodyByHandTeleportsIt) {
    auto& ball = world.createObject("Ball");
    ball.addComponent<SphereCollider>();
    auto& rb = ball.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    frames(1);
    // A dynamic body normally writes its pose to its object. A move by hand has to win over that
    // for one frame, or the ball would be put back at the origin; the checks read both the body
    // and the object.
    ball.transform().setPosition({5, 5, 5});
    frames(1);
    EXPECT_NEAR(rb.position().x, 5.f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 5.f, 1e-4f);
}

// Poses are read again only from objects that moved; an object moved through an ancestor has
// moved too. Each case carries a kinematic body, a solid and a trigger under one holder; the
// holder (or the grandparent above it) is moved, and the simulation must find each at its new place.
TEST_F(PhysicsFixture, ObjectsMovedThroughAnAncestorReachTheSimulation) {
    for (const char* way : {"parent", "grandparent", "new parent"}) {
        World fresh;
        GameObject& top = fresh.createObject("Top");
        GameObject& holder = fresh.createObject("Holder", &top);
        GameObject& body = fresh.createObject("Body", &holder);
        body.addComponent<Rigidbody>().setKinematic(true);
        body.addComponent<BoxCollider>();
        GameObject& solid = fresh.createObject("Solid", &holder);
        solid.transform().setLocalPosition({0, 0, 3});
        solid.addComponent<BoxCollider>();
        GameObject& zone = fresh.createObject("Zone", &holder);
        zone.transform().setLocalPosition({0, 0, 6});
        auto& trigger = zone.addComponent<BoxCollider>();
        trigger.setTrigger(true);
        auto& probe = zone.addComponent<TriggerProbe>();
        GameObject& visitor = fresh.createObject("Visitor");
        visitor.transform().setPosition({10, 0, 6});
        visitor.addComponent<SphereCollider>().setRadius(0.25f);
        // Lets the simulation take in all the poses at the old place first, so that the later move
        // is a change it has to notice.
        fresh.stepFrames(2, kStep);

        // The label also picks the branch below. It is a std::string so that == compares text, and
        // a word that matches neither test moves the holder.
        const std::string label = std::string("moved by the ") + way;
        if (label == "moved by the new parent") {
            // Handed over to another parent first, which then moves.
            GameObject& other = fresh.createObject("Other");
            // The new parent is at the origin, so the handover itself moves nothing; only its
            // later move does, after two frames under the new parent.
            holder.transform().setParent(&other.transform());
            fresh.stepFrames(2, kStep);
            other.transform().setPosition({10, 0, 0});
        } else {
            (label == "moved by the grandparent" ? top : holder).transform().setPosition({10, 0, 0});
        }
        fresh.stepFrames(2, kStep);
        RaycastHit hit;
        // This ray runs along z and meets the body at z = 0 before the solid behind it, so the
        // solid is checked by a second ray from above.
        ASSERT_TRUE(Physics::raycast({10, 0, -5}, {0, 0, 1}, hit)) << label;
        EXPECT_EQ(hit.object, &body) << label;
        ASSERT_TRUE(Physics::raycast({10, 5, 3}, {0, -1, 0}, hit)) << label;
        EXPECT_EQ(hit.object, &solid) << label;
        // The visitor has waited at x = 10 from the start without moving, so the enter can only
        // come from the zone arriving there.
        EXPECT_EQ(probe.count("enter:Visitor"), 1) << label;
    }
}

TEST_F(PhysicsFixture, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedVelocity; // after one step, mass 2, push of 10 along x
    };
    // With a step of 0.02 this gives 0.1 for Force, 0.2 for Acceleration, 5 for Impulse and 10 for
    // VelocityChange. Only the first and third divide by mass, and only the first two scale with
    // the step.
    for (Case c : {Case{ForceMode::Force, 10.f / 2 * kStep}, Case{ForceMode::Acceleration, 10.f * kStep},
                   Case{ForceMode::Impulse, 10.f / 2}, Case{ForceMode::VelocityChange, 10.f}}) {
        World w;
        auto& ball = w.createObject("Ball");
        ball.addComponent<SphereCollider>();
        auto& rb = ball.addComponent<Rigidbody>();
        rb.setMass(2);
        rb.setUseGravity(false);
        w.stepFrame(kStep);
        rb.addForce({10, 0, 0}, c.mode);
        w.stepFrame(kStep);
        EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-3f) << static_cast<int>(c.mode);
        w.stepFrame(kStep); // a force lasts one step only
        EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsFixture, ExplosionPushesBodiesInsideTheRadiusOnly) {
    auto make = [&](const char* name, Vec3 p) -> Rigidbody& {
        auto& o = world.createObject(name);
        o.transform().setPosition(p);
        o.addComponent<BoxCollider>();
        auto& rb = o.addComponent<Rigidbody>();
        rb.setUseGravity(false);
        // Kinematic for the first frame, so that both bodies are still exactly where they were put
        // when the blast comes. They are made dynamic again just before the push.
        rb.setKinematic(true);
        return rb;
    };
    Rigidbody& nearBody = make("Near", {2, 0, 0});
    Rigidbody& farBody = make("Far", {0, 0, 6});
    frames(1);
    for (Rigidbody* rb : {&nearBody, &farBody}) {
        rb->setKinematic(false);
        rb->addExplosionForce(1000.f, {0, 0, 0}, 5.f, 0.f, ForceMode::Force);
    }
    frames(1);
    // 1000 × (1 − 2/5) = 600 N for one step on 1 kg.
    EXPECT_NEAR(nearBody.velocity().x, 600.f * kStep, 0.05f);
    EXPECT_NEAR(nearBody.velocity().y, 0.f, 1e-4f);
    EXPECT_EQ(farBody.velocity(), Vec3::zero());
}

TEST_F(PhysicsFixture, ExplosionWithRadiusZeroPushesAtAnyDistanceAndTheModifierLifts) {
    auto& o = world.createObject("Far");
    o.transform().setPosition({100, 0, 0});
    o.addComponent<SphereCollider>();
    auto& rb = o.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    frames(1);
    rb.addExplosionForce(10.f, {0, 0, 0}, 0.f, 0.f, ForceMode::VelocityChange);
    // Read with no frame in between: a velocity change takes effect at once. At a distance of 100
    // the full 10 arrives, so radius 0 means neither a limit nor a falloff.
    EXPECT_NEAR(rb.velocity().x, 10.f, 1e-4f);
    rb.setVelocity({});
    // The blast is now beside the body at z = 1, so the push goes towards -z and has no upward
    // part of its own. The rise in y comes from the modifier of 1.
    rb.addExplosionForce(10.f, {100, 0, 1}, 0.f, 1.f, ForceMode::VelocityChange);
    EXPECT_GT(rb.velocity().y, 0.f);
    EXPECT_LT(rb.velocity().z, 0.f);
}

// ---------------------------------------------------------------- character controller

struct CharacterFixture : PhysicsFixture {
    GameObject* player = nullptr;
    CharacterController* cc = nullptr;
    // The feet start at 1.5 - 1 = 0.5 above the floor, so the player is in the air until a test
    // calls walk().
    void SetUp() override {
        floor();
        player = &world.createObject("Player");
        player->transform().setPosition({0, 1.5f, 0});
        cc = &player->addComponent<CharacterController>(); // radius 0.5, height 2, centred on the object
        frames(1);
    }
    // The player's own loop: fall under gravity, walk at `v` while grounded.
    Vec3 fall{};
    void walk(Vec3 v, int n) {
        for (int i = 0; i < n; ++i) {
            // Reset before gravity is added, so a grounded player still moves down by 0.4 × 0.02 =
            // 0.008 each frame. That small push keeps it meeting the floor, and grounded is
            // decided anew by each move. Only x and z of `v` are used.
            if (cc->isGrounded()) fall.y = 0;
            fall.y -= 20.f * kStep;
            cc->move(Vec3{v.x, 0, v.z} * kStep + Vec3{0, fall.y * kStep, 0});
            frames(1);
        }
    }
};

TEST_F(CharacterFixture, StandsOnTheFloorGrounded) {
    // The fall of 0.5 takes about 12 frames, so 30 are enough to land and settle.
    walk({}, 30);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.05f);
    walk({}, 30);
    EXPECT_TRUE(cc->isGrounded()); // no flicker while standing
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.05f);
}

TEST_F(CharacterFixture, SlidesAlongAWall) {
    box("Wall", {0, 1, 3}, {20, 2, 1});
    walk({}, 10);
    // Walk diagonally into the wall: z stops at the wall, x keeps going.
    walk({3, 0, 3}, 60);
    Vec3 p = player->transform().position();
    // The wall's face at 2.5 less the player's radius of 0.5. Unhindered, 60 frames at 3 would
    // cover 3.6 on both axes, which is why x can still pass 3.
    EXPECT_NEAR(p.z, 2.5f - 0.5f, 0.05f);
    EXPECT_GT(p.x, 3.f);
    EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterFixture, FallsOffALedge) {
    // A raised platform the player starts on, ending at x = 2.
    box("Platform", {-3, 0.5f, 0}, {10, 1, 4});
    player->transform().setPosition({0, 2.1f, 0});
    walk({}, 20);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 2.f, 0.05f);
    walk({4, 0, 0}, 60);
    EXPECT_GT(player->transform().position().x, 2.5f);
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterFixture, ClimbsLowStepsButNotWalls) {
    box("Step", {4.5f, 0.1f, 0}, {6, 0.2f, 4});
    box("Block", {0, 0.5f, 3}, {4, 1.f, 1});
    walk({}, 10);
    walk({3, 0, 0}, 80);
    // 80 frames at 3 make exactly 4.8, so the climb at x = 1.5 must cost no forward travel. The
    // step is 0.2 high, which lifts the standing height from 1 to 1.2.
    EXPECT_NEAR(player->transform().position().x, 4.8f, 1e-3f);
    EXPECT_NEAR(player->transform().position().y, 1.2f, 0.05f);
    player->transform().setPosition({0, 1.f, 0});
    walk({}, 10);
    walk({0, 0, 3}, 60);
    EXPECT_NEAR(player->transform().position().z, 2.5f - 0.5f, 0.05f);
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.05f);
}

TEST_F(CharacterFixture, TriggersDoNotBlock) {
    box("Zone", {0, 1, 2}, {4, 2, 1}, true);
    walk({}, 5);
    walk({0, 0, 4}, 60);
    EXPECT_GT(player->transform().position().z, 3.f);
}

TEST_F(CharacterFixture, IsPushedOutOfABoxThatAppearsOnIt) {
    walk({}, 10);
    box("Crate", {0.6f, 1, 0}, {1, 1, 1});
    walk({}, 2);
    // The crate's left face is at 0.6 - 0.5 = 0.1, and the player's centre must be another 0.5
    // away, at -0.4. The walk has no sideways speed, so the shift can only come from resolving the
    // overlap.
    EXPECT_LT(player->transform().position().x, 0.6f - 0.5f - 0.5f + 0.01f);
}

TEST_F(CharacterFixture, AStillPlayerFeelsEveryChangeAroundIt) {
    GameObject& floorObject = *world.find("Floor");
    GameObject& crate = box("Crate", {5, 1, 0}, {1, 1, 1});
    // Standing still long enough for every move to be the same as the last.
    walk({}, 10);
    crate.transform().setPosition({0.6f, 1, 0}); // moved onto it by hand
    walk({}, 2);
    EXPECT_LT(player->transform().position().x, 0.6f - 0.5f - 0.5f + 0.01f);

    walk({}, 10);
    floorObject.transform().setPosition({0, -1.5f, 0}); // the floor drops a metre
    walk({}, 40);
    // The floor's top is now at -1, so the standing centre is at 0.
    EXPECT_NEAR(player->transform().position().y, 0.f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());

    walk({}, 10);
    floorObject.getComponent<BoxCollider>()->setTrigger(true); // nothing to stand on any more
    walk({}, 10);
    // Ten frames of free fall from a stand add up to 0.008 × 55 = 0.44, comfortably past the
    // limit.
    EXPECT_LT(player->transform().position().y, -0.2f);
    EXPECT_FALSE(cc->isGrounded());
}

// ---------------------------------------------------------------- scenes and determinism

Vec3 runTumble(std::uint64_t seed) {
    World w({{}, seed});
    auto& f = w.createObject("Floor");
    f.transform().setPosition({0, -0.5f, 0});
    f.addComponent<BoxCollider>().setSize({20, 1, 20});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 8; ++i) {
        auto& c = w.createObject("Crate");
        c.transform().setPosition({0.3f * i, 1.f + 1.1f * i, 0.2f * (i % 3)});
        c.transform().setEulerAngles({10.f * i, 20.f * i, 0});
        c.addComponent<BoxCollider>();
        c.addComponent<Rigidbody>();
        crates.push_back(&c);
    }
    w.stepFrames(120, kStep);
    Vec3 sum{};
    for (auto* c : crates)
        sum += c->transform().position();
    return sum;
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesTheSameState) {
    Vec3 a = runTumble(7), b = runTumble(7);
    // Compared exactly, with no tolerance: the same scene and seed must repeat to the last bit.
    EXPECT_EQ(a, b);
}

TEST(PhysicsScenes, EachSceneGetsAFreshWorldAndKeptObjectsStay) {
    World w;
    w.registerScene("A", 0, [](World& world) {
        auto& o = world.createObject("Wall");
        o.transform().setPosition({0, 0, 5});
        o.addComponent<BoxCollider>();
    });
    w.registerScene("B", 1, [](World& world) { world.createObject("Empty"); });
    auto& kept = w.createObject("Kept");
    kept.transform().setPosition({0, 0, 10});
    kept.addComponent<BoxCollider>();
    // Marked before the first load, so that it outlives both scene changes.
    w.keepAcrossLoads(kept);
    w.loadScene("A");
    w.stepFrame(kStep);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The wall's face at 4.5 hides the kept box, whose face is at 9.5.
    EXPECT_EQ(hit.object->name(), "Wall");
    w.loadScene("B");
    w.stepFrame(kStep);
    // One collider is left, the kept one: the wall went with scene A, and scene B adds an object
    // without a shape.
    EXPECT_EQ(w.service<PhysicsWorld>().colliderCount(), 1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name(), "Kept");
}

} // namespace
