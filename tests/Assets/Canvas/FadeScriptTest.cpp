/*
 * Plays the fade overlay's animation in a test world and checks the animator's state names against
 * the alpha of its image. Tests that use the fixture's pointers must call build() first, as they
 * are null until then; the last test makes its own bare component instead.
 */
#include <gtest/gtest.h>

#include "Canvas/FadeScript.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Scenes/Ui/Overlays.h"

namespace {

class FadeScriptTest : public ::testing::Test {
protected:
    void build() {
        fade = &scenes::ui::overlays::addFadeOverlay(world);
        animator = fade->gameObject().getComponent<engine::Animator>();
        image = fade->gameObject().getComponent<engine::Image>();
        world.awakePending();
    }
    float alpha() const { return image->color().a; }

    // Declared before the world, so it is built first and destroyed last, and outlives everything
    // the world owns.
    engine::LogCapture log;
    engine::World world;
    FadeScript* fade = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(FadeScriptTest, TheStartOpensTheOverlayAndOnlyThat) {
    build();
    world.stepFrame();
    EXPECT_EQ(animator->currentStateName(0), "Sale");
    // A bound, not equality, so the fade may already have moved slightly within this frame.
    EXPECT_GT(alpha(), 0.9f); // black at the first drawn frame
    world.stepSeconds(1);
    EXPECT_EQ(animator->currentStateName(0), "Abierto");
    EXPECT_EQ(alpha(), 0.f);
    world.stepSeconds(10); // never told to close: it stays open
    EXPECT_EQ(animator->currentStateName(0), "Abierto");
    EXPECT_EQ(alpha(), 0.f);
    EXPECT_FALSE(image->raycastTarget()); // never in a finger's way
}

TEST_F(FadeScriptTest, DesapareceClosesItToBlackAndHolds) {
    build();
    world.stepSeconds(1);
    // Sent by name, so renaming the method breaks this at run time, not at compile time.
    EXPECT_TRUE(fade->gameObject().sendMessage("Desaparece"));
    world.stepFrame();
    EXPECT_EQ(animator->currentStateName(0), "Entra");
    world.stepSeconds(3);
    EXPECT_EQ(alpha(), 1.f);
}

TEST_F(FadeScriptTest, AnOverlayWithoutItsMachineSaysSoAndGoesOn) {
    auto& bare = world.createObject("Fundido").addComponent<FadeScript>();
    world.awakePending();
    world.stepFrame();
    bare.Desaparece();
    // The exact total over awake, one frame and the direct call: a missing or an extra message
    // fails.
    EXPECT_EQ(log.count("FadeScript: Animator is missing"), 2);
}

} // namespace
