/*
 * Checks how input set from outside reaches bound handlers: a call such as setMove or press is
 * queued, and the world's next frame delivers it as started, performed and canceled phases ahead
 * of the update step. ActionScene builds a world with one player whose ActionProbe is bound to
 * four actions and logs each phase as text. The tests set input, step a frame and compare that
 * log; without the step nothing has arrived.
 */
#include "Engine/Input/InputActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

using namespace engine;
using Seen = std::vector<std::string>;

namespace {

std::string phaseName(InputPhase p) {
    return p == InputPhase::Started ? "started" : p == InputPhase::Performed ? "performed" : "canceled";
}

// A player-like receiver: notes every phase, and what its frame step saw of the move.
class ActionProbe : public Behaviour {
public:
    Seen seen;
    Vec2 moveSeenInUpdate;
    Vec2 move;
    void onMove(const InputContext& c) {
        move = c.readValue();
        // Written in tenths and cut to whole numbers, so 0.5 reads as 5 and the expected strings
        // hold no decimals.
        seen.push_back(std::string("Move ") + phaseName(c.phase) + " " + std::to_string(int(c.value.x * 10)) +
                       "," + std::to_string(int(c.value.y * 10)));
    }
    void onButton(const InputContext& c) {
        seen.push_back(std::string(actionName(c.action)) + " " + phaseName(c.phase) +
                       (c.readValueAsButton() ? " on" : " off"));
    }
    // Copies the move as update finds it; a value delivered after update would still be missing
    // here.
    void update() override { moveSeenInUpdate = move; }
};

// Member order matters: world comes first because the others are taken from it.
struct ActionScene {
    World world;
    GameObject& player = world.createObject("Player");
    ActionProbe& probe = player.addComponent<ActionProbe>();
    InputActions& actions = world.service<InputActions>();
    ActionScene() {
        actions.bind(InputAction::Move, probe, &ActionProbe::onMove);
        actions.bind(InputAction::Jump, probe, &ActionProbe::onButton);
        actions.bind(InputAction::Sprint, probe, &ActionProbe::onButton);
        actions.bind(InputAction::Melee, probe, &ActionProbe::onButton);
        world.stepFrame();
    }
};

TEST(InputActions, MoveDeliversStartedPerformedAndCanceledWithItsValue) {
    ActionScene s;
    s.actions.setMove({0, 1});
    EXPECT_TRUE(s.probe.seen.empty()) << "queued until the frame's input step";
    s.world.stepFrame();
    EXPECT_EQ(s.probe.moveSeenInUpdate, Vec2(0, 1)) << "delivered before the frame step";
    s.actions.setMove({0.5f, 0.5f});
    s.actions.setMove({0.5f, 0.5f}); // no change, nothing delivered
    s.world.stepFrame();
    // Zero ends the move: canceled is sent instead of performed and carries (0, 0).
    s.actions.setMove({0, 0});
    s.world.stepFrame();
    EXPECT_EQ(s.probe.seen,
              (Seen{"Move started 0,10", "Move performed 0,10", "Move performed 5,5", "Move canceled 0,0"}));
    EXPECT_EQ(s.probe.move, Vec2(0, 0));
}

TEST(InputActions, ButtonsDeliverStartedPerformedOnPressAndCanceledOnRelease) {
    ActionScene s;
    s.actions.press(InputAction::Sprint);
    s.actions.press(InputAction::Sprint); // already held
    s.world.stepFrame();
    EXPECT_TRUE(s.actions.isPressed(InputAction::Sprint));
    s.actions.release(InputAction::Sprint);
    s.actions.press(InputAction::Jump); // a tap within one frame gives all three phases
    s.actions.release(InputAction::Jump);
    s.actions.release(InputAction::Melee); // never pressed
    s.world.stepFrame();
    EXPECT_EQ(s.probe.seen, (Seen{"Sprint started on", "Sprint performed on", "Sprint canceled off",
                                  "Jump started on", "Jump performed on", "Jump canceled off"}));
    EXPECT_FALSE(s.actions.isPressed(InputAction::Sprint));

    LogCapture log;
    s.actions.press(InputAction::Move);
    EXPECT_TRUE(log.contains("Move action is a value", LogLevel::Error));
}

TEST(InputActions, InactiveOrRemovedReceiversArePassedOver) {
    ActionScene s;
    s.player.setActive(false);
    // Started and performed find no receiver and are not kept for later, so after waking the
    // player hears of the release alone.
    s.actions.press(InputAction::Melee);
    s.world.stepFrame();
    EXPECT_TRUE(s.probe.seen.empty());
    s.player.setActive(true);
    s.actions.release(InputAction::Melee);
    s.world.stepFrame();
    EXPECT_EQ(s.probe.seen, (Seen{"Melee canceled off"})) << "the state moved on while nobody listened";

    s.world.destroy(s.player);
    // The probe is gone after this frame, though the test never took its bindings back; the press
    // that follows must not reach it.
    s.world.stepFrame();
    s.actions.press(InputAction::Jump);
    EXPECT_NO_FATAL_FAILURE(s.world.stepFrame());
}

} // namespace
