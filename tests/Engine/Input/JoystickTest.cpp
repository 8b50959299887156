#include "Engine/Input/Joystick.h"

#include <gtest/gtest.h>

#include "../UI/UiTestScene.h"

using namespace engine;
using uitest::UiScene;

namespace {

// A stick of radius 100 around (300, 300), with a handle image inside it.
struct StickScene : UiScene {
    GameObject& base = rect("Joystick", {200, 200, 200, 200});
    Joystick& stick = base.addComponent<Joystick>();
    GameObject& handle = rect("Handle", {75, 75, 50, 50}, &base);

    void hold(Vec2 offset) {
        pointers().pointerDown(1, {300, 300});
        pointers().pointerMove(1, Vec2{300, 300} + offset);
        world.stepFrame();
    }
};

struct SnapCase {
    Vec2 pull; // pixels from the centre
    bool snapX, snapY;
    Vec2 expected;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << "pull " << c.pull.x << "," << c.pull.y << (c.snapX ? " snapX" : "") << (c.snapY ? " snapY" : "");
}

class JoystickSnaps : public ::testing::TestWithParam<SnapCase> {};

TEST_P(JoystickSnaps, PerAxis) {
    const SnapCase& c = GetParam();
    StickScene s;
    s.stick.setSnapX(c.snapX);
    s.stick.setSnapY(c.snapY);
    s.hold(c.pull);
    EXPECT_NEAR(s.stick.horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(s.stick.vertical(), c.expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, JoystickSnaps,
    ::testing::Values(SnapCase{{50, 20}, false, false, {0.5f, 0.2f}}, // half pushed walks at half speed
                      SnapCase{{50, 20}, true, false, {1, 0.2f}},     // only x snaps
                      SnapCase{{50, 20}, false, true, {0.5f, 0}},     // 21.8 degrees off x: y snaps to 0
                      SnapCase{{50, 25}, false, true, {0.5f, 1}},     // 26.6 degrees off x: y counts
                      SnapCase{{50, 10}, true, true, {1, 0}},         // 11.3 degrees off x: y snaps to 0
                      SnapCase{{-30, -30}, true, true, {-1, -1}},     // a diagonal snaps on both
                      SnapCase{{10, -60}, true, false, {0, -0.6f}},   // 9.5 degrees off y: x snaps to 0
                      SnapCase{{0, 0}, true, true, {0, 0}},           // no pull, no direction
                      SnapCase{
                          {300, 400}, false, false, {0.6f, 0.8f}}, // pulled past the rim: cut to length 1
                      SnapCase{{300, 400}, true, true, {1, 1}}));

TEST(Joystick, HeldThroughItsHandleAndLetGoItReturnsToRest) {
    StickScene s;
    s.hold({0, 100}); // the finger goes down on the handle image; the stick takes it
    EXPECT_FLOAT_EQ(s.stick.vertical(), 1.f);
    s.pointers().pointerMove(1, {250, 300});
    s.world.stepFrame();
    EXPECT_FLOAT_EQ(s.stick.horizontal(), -0.5f);
    EXPECT_FLOAT_EQ(s.stick.vertical(), 0.f);
    s.pointers().pointerUp(1, {250, 300});
    s.world.stepFrame();
    EXPECT_EQ(s.stick.direction(), Vec2(0, 0));

    s.hold({40, 0});
    s.base.setActive(false); // hidden under the finger: no walking on
    EXPECT_EQ(s.stick.direction(), Vec2(0, 0));
    EXPECT_EQ(s.stick.screenPointFor({1, -1}), Vec2(400, 200));
}

} // namespace
