// Transforms under rotated and scaled parents, and the rotation maths they rest on.
#include <cstdint>
#include <functional>
#include <string_view>

#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

constexpr float kTol = 1e-4f;

::testing::AssertionResult near(Vec3 a, Vec3 b, float tol = kTol) {
    if (Vec3::distance(a, b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << engine::toString(a) << " is not " << engine::toString(b);
}

// Degrees between two rotations, worked out in double (Quat::angle reads anything under about
// 0.16 degrees as 0, too coarse to check the maths with).
double degreesBetween(Quat a, Quat b) {
    // The turn that leads from a to b. For a turn of angle t its vector part has length sin(t/2)
    // and its w is cos(t/2), so twice their atan2 gives t: a quarter turn has 0.7071 in both, 45
    // degrees doubled to 90. atan2 stays precise near 0, where acos of w is flat.
    Quat d = a.inverse() * b;
    double v = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    // The sign of w is dropped because q and -q turn alike; without that, a rotation against its
    // own negation would read 360 degrees.
    return 2 * std::atan2(v, std::fabs(double(d.w))) * 180 / 3.14159265358979323846;
}

// The same rotation: q and -q are.
::testing::AssertionResult sameRotation(Quat a, Quat b, double tolDeg = 0.001) {
    double deg = degreesBetween(a, b);
    if (deg <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << deg << " degrees";
}

class TransformTest : public CoreTest {
protected:
    // Made while the fixture is constructed, once its CoreTest base exists. parent has to be
    // declared before child, since members are initialised in that order and child takes its
    // address.
    GameObject& parent = object("Parent");
    GameObject& child = object("Child", &parent);
};

TEST_F(TransformTest, WorldAndLocalValuesUnderARotatedScaledParent) {
    engine::Transform& p = parent.transform();
    engine::Transform& c = child.transform();
    p.setPosition({1, 2, 3});
    p.setRotation(Quat::euler(0, 90, 0)); // local +z points along world +x
    p.setLocalScale({2, 2, 2});

    // (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3), which gives
    // (3, 2, 3): scale first, then rotation, then position.
    c.setLocalPosition({0, 0, 1});
    EXPECT_TRUE(near(c.position(), {3, 2, 3}));
    EXPECT_TRUE(near(c.forward(), {1, 0, 0}));
    EXPECT_TRUE(near(c.lossyScale(), {2, 2, 2}));

    c.setPosition({1, 2, 7}); // 4 units along world z = local -x, halved by the scale
    EXPECT_TRUE(near(c.localPosition(), {-2, 0, 0}));
    EXPECT_TRUE(near(c.position(), {1, 2, 7}));

    // A world rotation is turned into one relative to the parent: a yaw of 90 under a parent yawed
    // 90 leaves no local rotation, and 180 leaves 90.
    c.setRotation(Quat::euler(0, 90, 0));
    EXPECT_TRUE(sameRotation(c.localRotation(), Quat::identity()));
    c.setEulerAngles({0, 180, 0});
    EXPECT_TRUE(near(c.localEulerAngles(), {0, 90, 0}, 1e-3f));

    // Round trips through an awkward parent: rotated on every axis, scaled unevenly, deeper.
    GameObject& grand = object("Grand");
    parent.transform().setParent(&grand.transform(), false);
    grand.transform().setPosition({-4, 1, 0.5f});
    grand.transform().setRotation(Quat::euler(30, -40, 75));
    grand.transform().setLocalScale({1, 3, 0.5f});
    p.setLocalRotation(Quat::euler(-20, 10, 5));
    // Each point is written and read back through two levels, and rounding errors grow with every
    // level, hence the wider tolerance. Setting a world position has to undo both levels, Grand's
    // uneven scale included.
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{5, -2, 9}, Vec3{-7, 3, 1}}) {
        c.setPosition(world);
        EXPECT_TRUE(near(c.position(), world, 1e-3f));
        EXPECT_TRUE(near(p.transformPoint(p.inverseTransformPoint(world)), world, 1e-3f));
    }
    // Rotations and directions have to survive the round trip too. The world scale is not
    // compared: an uneven scale above a rotated child shears it, which three scale factors can't
    // express.
    Quat q = Quat::euler(12, 34, 56);
    c.setRotation(q);
    EXPECT_TRUE(sameRotation(c.rotation(), q));
    EXPECT_TRUE(near(c.transformDirection(c.inverseTransformDirection({0, 1, 0})), {0, 1, 0}));
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalOnesAsAsked) {
    engine::Transform& p = parent.transform();
    engine::Transform& c = child.transform();
    p.setPosition({10, 0, 0});
    p.setRotation(Quat::euler(0, 90, 0));
    p.setLocalScale({2, 2, 2});
    c.setLocalPosition({0, 0, 1});
    c.setLocalRotation(Quat::euler(0, 45, 0));

    GameObject& other = object("Other");
    other.transform().setPosition({0, 5, 0});
    Vec3 pos = c.position();
    Quat rot = c.rotation();
    Vec3 scale = c.lossyScale();
    c.setParent(&other.transform());
    EXPECT_EQ(child.parent(), &other);
    EXPECT_TRUE(near(c.position(), pos));
    EXPECT_TRUE(sameRotation(c.rotation(), rot));
    EXPECT_TRUE(near(c.lossyScale(), scale));
    EXPECT_EQ(parent.children().size(), 0u);

    // The other way round: the local position (12, -5, 0), worked out under Other, is carried over
    // as it is, so the child jumps in the world.
    c.setParent(&p, false);
    EXPECT_TRUE(near(c.localPosition(), pos - Vec3{0, 5, 0}));
    EXPECT_EQ(parent.children(), std::vector<GameObject*>{&child});

    c.setParent(nullptr);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(parent.children().size(), 0u);
    // child has to hang below parent here, or the next call would make no circle. A refused call
    // leaves both parents as they were.
    c.setParent(&p);
    p.setParent(&c); // never under its own descendant, nor itself
    p.setParent(&p);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, MovingAndTurning) {
    engine::Transform& t = child.transform();
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    t.translate({0, 0, 1}); // along its own forward: world +x
    EXPECT_TRUE(near(t.position(), {1, 0, 0}));
    t.translate({0, 0, 1}, engine::Space::World);
    EXPECT_TRUE(near(t.position(), {1, 0, 1}));

    // The offset from the point is (1, 0, 0); the turn takes it to (0, 0, -1), which lands on the
    // origin. The object's own facing turns by the same angle, from +x to -z.
    t.rotateAround({0, 0, 1}, Vec3::up(), 90); // a quarter turn about a point
    EXPECT_TRUE(near(t.position(), {0, 0, 0}));
    EXPECT_TRUE(near(t.forward(), {0, 0, -1}));

    t.lookAt({0, 0, 5});
    EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
    EXPECT_TRUE(near(t.up(), {0, 1, 0}));
    t.rotate({0, 90, 0});
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    t.rotate({90, 0, 0}, engine::Space::World); // pitch about world x: forward x stays
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(near(t.up(), {0, 0, 1}));
}

struct CountingWatch : engine::TransformWatch {
    int told = 0;
    void transformChanged() override { ++told; }
};

// Every change to a transform or to one of its ancestors moves its change stamp on, and reading
// moves nothing: a reader that skips unchanged stamps never misses a move. A watch on the
// transform hears of its own changes, not of its ancestors'.
TEST_F(TransformTest, EveryChangeOfItsOwnOrAnAncestorsMovesTheChangeStampOn) {
    GameObject& other = object("Other");
    engine::Transform& c = child.transform();
    engine::Transform& p = parent.transform();
    CountingWatch watch;
    c.watch(watch);
    struct Case {
        // Not just a label: a name that starts with "parent's" marks a change the watch must not
        // hear of.
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"local position",
         [&] {
             c.setLocalPosition({1, 2, 3});
         }},
        {"local rotation", [&] { c.setLocalRotation(Quat::euler(0, 10, 0)); }},
        {"local euler angles",
         [&] {
             c.setLocalEulerAngles({5, 0, 0});
         }},
        {"local scale",
         [&] {
             c.setLocalScale({2, 2, 2});
         }},
        {"position",
         [&] {
             c.setPosition({4, 0, 0});
         }},
        {"rotation", [&] { c.setRotation(Quat::euler(0, 0, 30)); }},
        {"pose",
         [&] {
             c.setPositionAndRotation({0, 1, 0}, Quat::euler(0, 45, 0));
         }},
        {"turn about itself",
         [&] {
             c.rotate({0, 15, 0});
         }},
        {"turn about the world",
         [&] {
             c.rotate({0, 15, 0}, engine::Space::World);
         }},
        {"translation",
         [&] {
             c.translate({0, 0, 1});
         }},
        {"look",
         [&] {
             c.lookAt({9, 9, 9});
         }},
        {"parent's position",
         [&] {
             p.setPosition({0, 0, 7});
         }},
        {"parent's scale",
         [&] {
             p.setLocalScale({3, 1, 1});
         }},
        {"new parent, world pose kept", [&] { c.setParent(&other.transform()); }},
        {"new parent, local pose kept", [&] { c.setParent(&p, false); }},
    };
    // The cases share the same transforms and build on each other in order: the last one is a real
    // change of parent only because the one before took the child to Other.
    for (const Case& k : cases) {
        const std::uint64_t before = c.changeStamp();
        const int told = watch.told;
        (void)c.position();
        (void)c.rotation();
        (void)c.lossyScale();
        EXPECT_EQ(c.changeStamp(), before) << k.what;
        EXPECT_EQ(watch.told, told) << k.what;
        k.change();
        EXPECT_NE(c.changeStamp(), before) << k.what;
        // rfind from position 0 can match only at the start, so this is a prefix test. Both "new
        // parent" cases count as the child's own changes.
        const bool own = std::string_view(k.what).rfind("parent's", 0) != 0;
        EXPECT_EQ(watch.told > told, own) << k.what;
    }
    // A change below leaves the ancestors' stamps alone.
    const std::uint64_t parentBefore = p.changeStamp();
    c.setLocalPosition({0, 0, 0});
    EXPECT_EQ(p.changeStamp(), parentBefore);
}

TEST_F(TransformTest, AWatchAndItsTransformLetGoOfEachOtherWhicheverGoesFirst) {
    CountingWatch onGone;
    GameObject& doomed = object("Doomed");
    doomed.transform().watch(onGone);
    world.destroy(doomed);
    stepFrame();
    EXPECT_EQ(onGone.watched(), nullptr);

    {
        CountingWatch brief, stays;
        child.transform().watch(brief);
        // A transform can carry several watches, but a watch follows one transform at a time.
        child.transform().watch(stays);
        // Watching another transform leaves the first.
        parent.transform().watch(stays);
        child.transform().setLocalPosition({1, 0, 0});
        EXPECT_EQ(brief.told, 1);
        EXPECT_EQ(stays.told, 0);
    }
    // A transform that still held brief would call into a destroyed object here.
    child.transform().setLocalPosition({2, 0, 0}); // the watches that went are not told
    EXPECT_EQ(child.transform().localPosition().x, 2.f);
}

TEST(Rotation, EulerAnglesApplyZThenXThenY) {
    struct Case {
        // With x and y both 90, x leaves right alone and y then turns it to back. In the last row,
        // pitching by 30 gives (0, -sin 30, cos 30), as positive x turns forward downwards.
        Vec3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, Vec3::forward(), Vec3::right()},  // yaw right
        {{90, 0, 0}, Vec3::forward(), Vec3::down()},   // pitch down
        {{0, 0, 90}, Vec3::right(), Vec3::up()},       // roll
        {{90, 90, 0}, Vec3::right(), Vec3::back()},    // x then y: y then x would give up
        {{0, 90, 90}, Vec3::up(), Vec3::forward()},    // z then y
        {{90, 0, 90}, Vec3::right(), Vec3::forward()}, // z then x: x then z would give up
        {{30, 0, 0}, Vec3::forward(), {0, -0.5f, 0.8660254f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::toString(c.euler));
        EXPECT_TRUE(near(Quat::euler(c.euler) * c.in, c.out));
    }
}

TEST(Rotation, EulerAnglesReadBackAsTheSameRotation) {
    // Near x = +-90 only y and z together are well defined: the read-back must still be exact.
    const Vec3 cases[] = {{10, 20, 30},    {350, 100, 200}, {45, 270, 315},    {0, 0, 0},
                          {89.5f, 30, 40}, {89.9f, 30, 40}, {89.999f, 5, 300}, {270.2f, 10, 20},
                          {90, 30, 0},     {90, 30, 60},    {270, 0, 45},      {-60, -170, 179}};
    for (Vec3 e : cases) {
        SCOPED_TRACE(engine::toString(e));
        Quat q = Quat::euler(e);
        Vec3 back = q.eulerAngles();
        // Rotations are compared and not angles, as {90, 30, 60} may come back as another y and z
        // that make the same turn.
        EXPECT_TRUE(sameRotation(Quat::euler(back), q));
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.f);
            EXPECT_LT(a, 360.f);
        }
    }
    // Away from the poles the angles themselves return, brought into range: -10 as 350, 380 as 20
    // and -30 as 330.
    EXPECT_TRUE(near(Quat::euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f));
    EXPECT_TRUE(near(Quat::euler(-10, 380, -30).eulerAngles(), {350, 20, 330}, 1e-3f));
}

TEST(Rotation, LookRotationFacesTheDirectionWithUpAsNearAsItCan) {
    const Vec3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, 1, 0}, {0, -3, 0}};
    for (Vec3 d : dirs) {
        SCOPED_TRACE(engine::toString(d));
        Quat q = Quat::lookRotation(d);
        EXPECT_TRUE(near(q * Vec3::forward(), d.normalized()));
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.f, 1e-5f);
        // Leaves out the two vertical directions: there the cross product of up and d is zero, and
        // no right axis follows from it.
        if (std::fabs(d.normalized().y) < 0.999f) {
            Vec3 up = q * Vec3::up();
            EXPECT_GT(up.y, 0.f);                                             // upright
            EXPECT_NEAR(Vec3::dot(q * Vec3::right(), Vec3::up()), 0.f, kTol); // no roll
            EXPECT_TRUE(near(q * Vec3::right(), Vec3::cross(Vec3::up(), d).normalized()));
        }
    }
    Quat tilted = Quat::lookRotation({0, 0, 1}, {1, 1, 0});
    EXPECT_TRUE(near(tilted * Vec3::up(), Vec3{1, 1, 0}.normalized()));
    EXPECT_TRUE(sameRotation(Quat::lookRotation({0, 0, 0}), Quat::identity()));
}

TEST(Rotation, FromToIsTheShortestTurnBetweenTwoDirections) {
    struct Case {
        Vec3 from, to;
    } cases[] = {{{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 1, 0}, {0, 1, 0}},
                 {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}},    {{0, 2, 0}, {0, -5, 0}},
                 {{1, 1, 0}, {-1, -1, 0}}};
    // Opposite directions have countless half turns between them and a zero cross product, so an
    // axis has to be chosen; a direction onto itself must give no turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::toString(c.from) + " to " + engine::toString(c.to));
        Quat q = Quat::fromToRotation(c.from, c.to);
        EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized()));
        // Equal angles prove it the shortest: a turn with an extra twist would also reach c.to,
        // but by a larger angle.
        EXPECT_NEAR(Quat::angle(Quat::identity(), q), Vec3::angle(c.from, c.to), 0.01f);
    }
}

TEST(Rotation, InterpolationTakesTheShortWay) {
    Quat a = Quat::identity();
    Quat quarter = Quat::euler(0, 90, 0);
    EXPECT_TRUE(sameRotation(Quat::slerp(a, quarter, 0.5f), Quat::euler(0, 45, 0)));
    EXPECT_TRUE(sameRotation(Quat::slerp(a, quarter, 0.25f), Quat::euler(0, 22.5f, 0)));
    EXPECT_TRUE(sameRotation(Quat::slerp(a, quarter, 2.f), quarter)); // t is clamped
    EXPECT_TRUE(sameRotation(Quat::slerp(a, quarter, -1.f), a));
    // 270 degrees one way is 90 the other: half of it is -45.
    EXPECT_TRUE(sameRotation(Quat::slerp(a, Quat::angleAxis(270, Vec3::up()), 0.5f), Quat::euler(0, -45, 0)));
    // The same rotation, but its dot product with a is negative (-0.7071), so unless one sign is
    // flipped the blend runs the long way round.
    Quat negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    EXPECT_TRUE(sameRotation(Quat::slerp(a, negated, 0.5f), Quat::euler(0, 45, 0)));
    EXPECT_TRUE(sameRotation(Quat::lerp(a, negated, 0.5f), Quat::euler(0, 45, 0)));
    EXPECT_TRUE(sameRotation(Quat::lerp(a, quarter, 1.f), quarter));
    // So small that w rounds to 1 in float, where slerp's division by the sine of the angle would
    // fail. Half of it, 0.005, is five times the tolerance, so returning either end is not enough.
    Quat tiny = Quat::euler(0, 0.01f, 0);
    EXPECT_TRUE(sameRotation(Quat::slerp(a, tiny, 0.5f), Quat::euler(0, 0.005f, 0)));
}

TEST(Maths, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vec3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), (Vec3{3, 0, 0}));
    EXPECT_EQ(Vec3::moveTowards({0, 0, 0}, {1, 0, 0}, 3), (Vec3{1, 0, 0}));
    // Target already reached: the zero distance must not be divided by.
    EXPECT_EQ(Vec3::moveTowards({2, 2, 2}, {2, 2, 2}, 1), (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(engine::mathf::moveTowards(5, 0, 2), 3);
    EXPECT_FLOAT_EQ(engine::mathf::moveTowards(5, 6, 2), 6);
    // Differences go the short way across 0: 350 to 10 is 20, not -340. The half turn, which is as
    // short both ways, comes out as +180.
    EXPECT_FLOAT_EQ(engine::mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::mathf::deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(engine::mathf::deltaAngle(0, 180), 180);
    // A negative input is brought up into the range, where fmod would leave -30.
    EXPECT_FLOAT_EQ(engine::mathf::repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Vec3::angle({1, 0, 0}, {0, 0, -2}), 90);
}

} // namespace
} // namespace coretest
