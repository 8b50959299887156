/*
 * Feeds hand-made pointer events to a touch field between frame steps and checks that its distance
 * is the latest drag delta of the running frame.
 */
#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "TouchField/FixedTouchField.h"

namespace {

TEST(FixedTouchFieldTest, HoldsOnlyTheLastDragOfTheCurrentFrame) {
    engine::World world;
    auto& field = world.createObject("TouchFieldCam").addComponent<FixedTouchField>();
    world.stepFrame();
    engine::PointerEvent e;
    field.onPointerDown(e);
    EXPECT_EQ(field.TouchDist, engine::Vec2(0, 0));
    e.delta = {5, 1};
    field.onDrag(e);
    e.delta = {-2, 3};
    field.onDrag(e);
    EXPECT_EQ(field.TouchDist, engine::Vec2(-2, 3)); // not added up
    world.stepFrame();
    EXPECT_EQ(field.TouchDist, engine::Vec2(0, 0)); // forgotten after the frame
    // The event still carries (-2, 3), so the zero below comes from the release, with no frame
    // step in between.
    field.onDrag(e);
    field.onPointerUp(e);
    EXPECT_EQ(field.TouchDist, engine::Vec2(0, 0));
}

} // namespace
