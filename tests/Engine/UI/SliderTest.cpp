/*
 * Checks that a slider keeps its value in range, runs its bindings when the value changes, and
 * turns a finger's place on the track into a value. The clamping table uses a slider on its own;
 * the other tests use a scene whose binding records each value it is handed. Values from code and
 * from touch end in the same recorded calls.
 */
#include "Engine/UI/Slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "UiTestScene.h"

using namespace engine;
using uitest::OpProbe;
using uitest::UiScene;
using Calls = std::vector<std::string>;

namespace {

struct ClampCase {
    float min, max;
    bool whole;
    float set, expected;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.set << " in " << c.min << ".." << c.max << (c.whole ? " whole" : "");
}

class SliderClamps : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SliderClamps, ToItsRange) {
    const ClampCase& c = GetParam();
    World world;
    auto& slider = world.createObject("S").addComponent<Slider>();
    // Range and rounding are set first, so the value set last meets all of them.
    slider.setMinValue(c.min);
    slider.setMaxValue(c.max);
    slider.setWholeNumbers(c.whole);
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

// Whole numbers round to the nearest, 3.4 to 3 and 3.6 to 4. The last two cases set the exact
// ends, which belong to the range.
INSTANTIATE_TEST_SUITE_P(Values, SliderClamps,
                         ::testing::Values(ClampCase{0.1f, 2.f, false, 0.5f, 0.5f},
                                           ClampCase{0.1f, 2.f, false, 5.f, 2.f},
                                           ClampCase{0.1f, 2.f, false, -3.f, 0.1f},
                                           ClampCase{0, 10, true, 3.4f, 3}, ClampCase{0, 10, true, 3.6f, 4},
                                           ClampCase{0, 10, true, 42, 10}, ClampCase{1, 5, false, 1, 1},
                                           ClampCase{1, 5, false, 5, 5}));

struct SliderScene : UiScene {
    GameObject& target = world.createObject("Target");
    OpProbe& probe = target.addComponent<OpProbe>();
    GameObject& track = rect("Slider", {100, 100, 400, 40});
    Slider& slider = track.addComponent<Slider>();
    SliderScene() {
        slider.setMinValue(0);
        slider.setMaxValue(2);
        // The binding has no argument of its own, so it is handed the slider's new value. It is
        // added after the range, so setting that up records nothing.
        slider.onValueChanged.push_back({&target, "Take", {}});
        world.awakePending();
    }
};

TEST(Slider, EveryChangeFromCodeRunsTheBindingsWithTheNewValueOnce) {
    SliderScene s;
    s.slider.setValue(1.5f);
    s.slider.setValue(1.5f); // no change, nothing runs
    s.slider.setValue(7);    // clamped to 2
    s.slider.setValueWithoutNotify(0.5f);
    EXPECT_EQ(s.probe.calls, (Calls{"Take 1.5", "Take 2"}));
    EXPECT_FLOAT_EQ(s.slider.value(), 0.5f);

    // The value 0.5 no longer fits, so it drops to 0.25, and that counts as a change.
    s.slider.setMaxValue(0.25f); // the range shrinks under the value
    EXPECT_EQ(s.probe.calls.back(), "Take 0.25");

    LogCapture log;
    s.slider.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s.slider.value(), 0.25f);
    EXPECT_TRUE(log.contains("not a number", LogLevel::Error));
}

TEST(Slider, AFingerSetsTheValueAtItsPlaceAlongTheTrack) {
    SliderScene s;
    // (210 - 120) / 360 is 0.25, which on a range of 0 to 2 gives 0.5.
    s.tap({210, 120}); // the handle travels from x 120 to 480: a quarter of the way along
    EXPECT_FLOAT_EQ(s.slider.value(), 0.5f);
    s.pointers().pointerDown(1, {300, 120});
    s.pointers().pointerMove(1, {900, 120}); // dragged past the end
    s.world.stepFrame();
    EXPECT_FLOAT_EQ(s.slider.value(), 2.f);
    // Press and drag fall in one frame yet each reports its own value: x 300 is halfway, giving 1,
    // and x 900 is held at the end, giving 2.
    EXPECT_EQ(s.probe.calls, (Calls{"Take 0.5", "Take 1", "Take 2"}));
    // The inverse mapping: 1.5 is three quarters of the range, so 120 + 0.75 * 360.
    EXPECT_FLOAT_EQ(s.slider.screenXOfValue(1.5f), 390.f);

    s.pointers().pointerUp(1, {900, 120});
    s.slider.setInteractable(false);
    // Left of the handle's travel, this tap would set 0 if the slider still took touches.
    s.tap({101, 120});
    EXPECT_FLOAT_EQ(s.slider.value(), 2.f);
}

} // namespace
