#include <gtest/gtest.h>

#include <functional>

#include "Engine/UI/Text.h"
#include "UiTestScene.h"

using namespace engine;
using uitest::PointerProbe;
using uitest::UiScene;
using Events = std::vector<std::string>;

namespace {

// A handler below and a rectangle over it; each case spoils the upper one's touch in a way the
// routing has to see through.
struct Blocker {
    const char* what;
    bool withImage;
    std::function<void(GameObject& upper)> spoil;
};

void PrintTo(const Blocker& b, std::ostream* os) {
    *os << b.what;
}

class RoutingSkips : public ::testing::TestWithParam<Blocker> {};

TEST_P(RoutingSkips, RectanglesThatDoNotReceiveTouches) {
    UiScene s;
    GameObject& lower = s.rect("Lower", {0, 0, 400, 400});
    auto& below = lower.addComponent<PointerProbe>();
    GameObject& upper = s.rect("Upper", {100, 100, 200, 200}, nullptr, GetParam().withImage);
    auto& above = upper.addComponent<PointerProbe>();
    GetParam().spoil(upper);

    s.tap({200, 200});
    EXPECT_EQ(below.events, (Events{"down", "up", "click"})) << GetParam().what;
    EXPECT_TRUE(above.events.empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Upper, RoutingSkips,
    ::testing::Values(Blocker{"image with raycastTarget off", true,
                              [](GameObject& o) { o.getComponent<Image>()->setRaycastTarget(false); }},
                      Blocker{"image switched off", true,
                              [](GameObject& o) { o.getComponent<Image>()->setEnabled(false); }},
                      Blocker{"object inactive", true, [](GameObject& o) { o.setActive(false); }},
                      Blocker{"a bare rectangle without a graphic", false, [](GameObject&) {}},
                      Blocker{"only a label, which does not take touches", false,
                              [](GameObject& o) { o.addComponent<Text>().setText("hola"); }}));

TEST(Routing, TheTopmostGraphicTakesTheTouch) {
    UiScene s;
    GameObject& first = s.rect("First", {0, 0, 300, 300});
    auto& firstProbe = first.addComponent<PointerProbe>();
    GameObject& second = s.rect("Second", {0, 0, 300, 300}); // a later sibling is drawn over
    auto& secondProbe = second.addComponent<PointerProbe>();
    s.tap({10, 10});
    EXPECT_TRUE(firstProbe.events.empty());
    EXPECT_EQ(secondProbe.events.size(), 3u);

    // A child is drawn over its parent, but under the parent's later siblings.
    GameObject& child = s.rect("Child", {0, 0, 50, 50}, &first);
    auto& childProbe = child.addComponent<PointerProbe>();
    s.tap({10, 10});
    EXPECT_TRUE(childProbe.events.empty());
    second.setActive(false);
    s.tap({10, 10});
    EXPECT_EQ(childProbe.events.size(), 3u);
    EXPECT_TRUE(firstProbe.events.empty());

    // A canvas of a higher sort order lies over the whole first canvas, though made later.
    GameObject& overlay = s.world.createObject("Overlay");
    overlay.addComponent<RectTransform>();
    overlay.addComponent<Canvas>().setSortOrder(5);
    GameObject& cover = s.rect("Cover", {0, 0, 20, 20}, &overlay);
    auto& coverProbe = cover.addComponent<PointerProbe>();
    s.canvas->getComponent<Canvas>()->setSortOrder(1);
    s.tap({10, 10});
    EXPECT_EQ(coverProbe.events.size(), 3u);
    EXPECT_EQ(childProbe.events.size(), 3u);
}

TEST(Routing, ATouchOnAGraphicGoesUpToTheNearestActiveHandler) {
    UiScene s;
    GameObject& control = s.rect("Control", {0, 0, 300, 100});
    auto& outer = control.addComponent<PointerProbe>();
    GameObject& face = s.rect("Face", {10, 10, 100, 50}, &control);
    auto& inner = face.addComponent<PointerProbe>();
    inner.setEnabled(false); // a switched-off handler lets the touch pass up

    s.tap({20, 20});
    EXPECT_EQ(outer.events, (Events{"down", "up", "click"}));
    EXPECT_EQ(s.pointers().handlerAt({20, 20}), &outer);
    EXPECT_EQ(s.pointers().handlerAt({1000, 700}), nullptr);
}

// One touch area with a probe on it.
struct AreaScene : UiScene {
    GameObject& area = rect("Area", {0, 0, 400, 400});
    PointerProbe& probe = area.addComponent<PointerProbe>();
};

TEST(Routing, ADragDeliversItsDeltaInItsFrameOnly) {
    AreaScene s;
    auto& probe = s.probe;

    s.pointers().pointerDown(7, {100, 100});
    s.world.stepFrame();
    EXPECT_EQ(probe.events, (Events{"down"}));

    s.pointers().pointerMove(7, {110, 105});
    s.pointers().pointerMove(7, {130, 95}); // moves of one frame make one drag
    s.world.stepFrame();
    EXPECT_EQ(probe.events, (Events{"down", "drag 30,-5"}));

    s.world.stepFrame(); // a resting finger drags nothing
    s.pointers().pointerMove(7, {130, 95});
    s.world.stepFrame();
    EXPECT_EQ(probe.events.size(), 2u);

    // Dragged outside the area, the drag still belongs to it; lifted there, it is no tap.
    s.pointers().pointerMove(7, {600, 95});
    s.world.stepFrame();
    s.pointers().pointerMove(7, {610, 95});
    s.pointers().pointerUp(7, {620, 95});
    s.world.stepFrame();
    EXPECT_EQ(probe.events, (Events{"down", "drag 30,-5", "drag 470,0", "drag 20,0", "up"}));
}

TEST(Routing, PointersAreIndependentAndNothingIsDeliveredBeforeTheInputStep) {
    UiScene s;
    auto& left = s.rect("Left", {0, 0, 200, 200}).addComponent<PointerProbe>();
    auto& right = s.rect("Right", {300, 0, 200, 200}).addComponent<PointerProbe>();
    s.pointers().pointerDown(1, {50, 50});
    s.pointers().pointerDown(2, {350, 50});
    s.pointers().pointerMove(2, {360, 60});
    EXPECT_TRUE(left.events.empty());
    s.world.stepFrame();
    s.pointers().pointerUp(1, {50, 50});
    s.world.stepFrame();
    EXPECT_EQ(left.events, (Events{"down", "up", "click"}));
    EXPECT_EQ(right.events, (Events{"down", "drag 10,10"}));
    EXPECT_TRUE(s.pointers().isDown(2));
    EXPECT_FALSE(s.pointers().isDown(1));

    // A second down for a pointer still down lifts it first, without a click.
    s.pointers().pointerDown(2, {50, 50});
    s.world.stepFrame();
    EXPECT_EQ(right.events, (Events{"down", "drag 10,10", "up"}));
    EXPECT_EQ(left.events.back(), "down");
}

TEST(Routing, AHandlerThatGoesAwayMidPressGetsNothingMore) {
    AreaScene s;
    GameObject& area = s.area;
    auto& probe = s.probe;
    s.pointers().pointerDown(1, {10, 10});
    s.world.stepFrame();
    area.setActive(false);
    s.pointers().pointerMove(1, {40, 40});
    s.pointers().pointerUp(1, {40, 40});
    s.world.stepFrame();
    EXPECT_EQ(probe.events, (Events{"down"}));

    area.setActive(true);
    s.pointers().pointerDown(2, {10, 10});
    s.world.stepFrame();
    s.world.destroy(area);
    s.world.stepFrame();
    s.pointers().pointerMove(2, {40, 40});
    s.pointers().pointerUp(2, {40, 40});
    EXPECT_NO_FATAL_FAILURE(s.world.stepFrame());
}

} // namespace
