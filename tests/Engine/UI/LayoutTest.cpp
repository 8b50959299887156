/*
 * Checks how rectangles are placed from anchors, pivot and offsets, through their parents and the
 * canvas scale, up to the screen. The layout tests set properties and read the result back at
 * once, without stepping a frame, so a change must show on the next read. Rectangles are x, y,
 * width and height, with the origin at the bottom left and y upwards. Screen size and safe area
 * are static, and changing the size also reaches canvases that already exist.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/UI/Screen.h"
#include "UiTestScene.h"

using namespace engine;
using uitest::UiScene;

namespace {

// Anchors are fractions of the parent's rectangle. The size is the span between the anchors plus
// sizeDelta, and anchoredPosition places the pivot relative to the anchors.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // on the 1280x720 screen
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.what;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesTheRectangleFromAnchorsPivotAndOffsets) {
    const LayoutCase& c = GetParam();
    UiScene s;
    GameObject& o = s.world.createObject("R", s.canvas);
    auto& rt = o.addComponent<RectTransform>();
    rt.setAnchorMin(c.anchorMin);
    rt.setAnchorMax(c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setAnchoredPosition(c.anchoredPosition);
    rt.setSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt.worldRect(), c.expected) << c.what;
}

// For the top-right case the anchor is at (1280, 720) and the offset puts the pivot at (1260,
// 710). With the pivot at the rectangle's own top-right corner, taking off 200x100 gives (1060,
// 610). In the margin case the anchors span 1280x720, and the negative sizeDelta leaves 1240x700.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, LayoutTable,
    ::testing::Values(
        LayoutCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        LayoutCase{"bottom-left corner, pivot at its corner",
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {20, 10},
                   {200, 100},
                   {20, 10, 200, 100}},
        LayoutCase{"top-right corner, pivot at its corner",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-20, -10},
                   {200, 100},
                   {1060, 610, 200, 100}},
        LayoutCase{"stretched over the screen with a margin",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-40, -20},
                   {20, 10, 1240, 700}},
        LayoutCase{"stretched across the bottom strip",
                   {0, 0},
                   {1, 0},
                   {0.5f, 0},
                   {0, 30},
                   {0, 60},
                   {0, 30, 1280, 60}}));

TEST(Layout, ChildrenAreLaidOutInsideTheirParentAndFollowTheScreen) {
    UiScene s;
    GameObject& panel = s.rect("Panel", {100, 100, 400, 200});
    GameObject& child = s.world.createObject("Child", &panel);
    auto& rt = child.addComponent<RectTransform>();
    // The arguments are lower anchor, upper anchor, lower offset and upper offset. In the panel
    // the anchors fall at (300, 100) and (500, 300); the offsets move them to (310, 110) and (490,
    // 290), hence 180x180.
    rt.set({0.5f, 0}, {1, 1}, {10, 10}, {-10, -10});
    EXPECT_EQ(rt.worldRect(), Rect(310, 110, 180, 180));

    // An object without a rectangle in between passes its parent's rectangle on.
    GameObject& holder = s.world.createObject("Holder", s.canvas);
    GameObject& full = s.world.createObject("Full", &holder);
    full.addComponent<RectTransform>().set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    EXPECT_EQ(full.getComponent<RectTransform>()->worldRect(), Rect(0, 0, 1280, 720));

    Screen::setSize(800, 600);
    EXPECT_EQ(full.getComponent<RectTransform>()->worldRect(), Rect(0, 0, 800, 600));
    EXPECT_EQ(s.canvas->getComponent<RectTransform>()->worldRect(), Rect(0, 0, 800, 600));
}

TEST(Layout, OffsetsAndPivotDescribeTheSameRectangle) {
    UiScene s;
    GameObject& o = s.world.createObject("R", s.canvas);
    auto& rt = o.addComponent<RectTransform>();
    // Both anchors sit on the parent's corner, so the offsets are simply the rectangle's corners.
    // The size is 100x50, and the pivot, still in the middle, is at (60, 45).
    rt.set({0, 0}, {0, 0}, {10, 20}, {110, 70});
    EXPECT_EQ(rt.sizeDelta(), Vec2(100, 50));
    EXPECT_EQ(rt.anchoredPosition(), Vec2(60, 45));
    rt.setPivot({0, 1}); // moves the reference point, not the rectangle
    EXPECT_EQ(rt.worldRect(), Rect(10, 20, 100, 50));
    EXPECT_EQ(rt.anchoredPosition(), Vec2(10, 70));
    // Only the upper corner moves: the lower one stays at (10, 20), so the width grows to 200.
    rt.setOffsetMax({210, 70});
    EXPECT_EQ(rt.worldRect(), Rect(10, 20, 200, 50));
}

TEST(Layout, ACanvasWithAReferenceResolutionScalesItsUnits) {
    UiScene s;
    auto* canvas = s.canvas->getComponent<Canvas>();
    canvas->setReferenceResolution({640, 360}); // the 1280x720 screen is twice as large
    GameObject& o = s.rect("R", {10, 10, 100, 50});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    EXPECT_EQ(o.getComponent<RectTransform>()->worldRect(), Rect(20, 20, 200, 100));

    Screen::setSize(1280, 1440); // twice the width, four times the height
    // The width ratio is 2 and the height ratio 4. An even blend is their geometric mean, the
    // square root of 8; a plain average would give 3.
    canvas->setMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas->scaleFactor(), 2.828427f, 1e-5f);

    // Expanding takes the tighter side, whichever it is, and ignores the blend.
    canvas->setExpand(true);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    // The ratios are now 4 for the width and 1 for the height.
    Screen::setSize(2560, 360); // a very wide screen: the height is the tighter side
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
}

TEST(Screen, SizeAndSafeAreaCanChangeWhileRunningAndRefuseNonsense) {
    World world;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));

    Screen::setSize(2400, 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080)) << "without its own, the safe area is the screen";
    Screen::setSafeArea({80, 0, 2240, 1040});
    // A safe area set explicitly is kept as given when the screen changes, even though its height
    // of 1040 is now more than the screen's 1000.
    Screen::setSize(2400, 1000);
    EXPECT_EQ(Screen::safeArea(), Rect(80, 0, 2240, 1040));

    LogCapture log;
    // Each refused call logs a line and leaves the earlier value in place. The NaN case matters
    // because every ordered comparison with NaN is false, so a test for a negative width alone
    // would let it through.
    Screen::setSize(0, 600);
    Screen::setSafeArea({0, 0, -5, 100});
    Screen::setSafeArea({0, 0, std::nanf(""), 100});
    EXPECT_EQ(log.count("screen size 0x600"), 1);
    EXPECT_EQ(log.count("safe area is not usable"), 2);
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::safeArea(), Rect(80, 0, 2240, 1040));

    Screen::clearSafeArea();
    // With its own area cleared, the safe area follows the current size again, 2400x1000, not the
    // size at the time it was set.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1000));
}

} // namespace
