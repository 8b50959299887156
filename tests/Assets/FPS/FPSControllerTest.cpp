/*
 * Drives the player controller through touch drags, stick and action input, and checks its look
 * angles, speed, jumps and sprint. The fixture leaves the player standing on the floor; input is
 * queued first and takes effect in the frames stepped after it. Looking depends on that timing,
 * because a drag read in one frame is applied by the physics steps of the next, so dragLook spans
 * several frames and reports how many steps ran. Speeds are read from moveDirection, while the
 * view direction comes from the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/UI/Screen.h"
#include "FPS/FPSController.h"
#include "PosicionesJugador/PosicionesJugadorScript.h"
#include "TouchField/FixedTouchField.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

using engine::InputAction;
using engine::Vec2;
using engine::Vec3;

class FPSControllerTest : public fpstest::FpsTest {
protected:
    FPSControllerTest() {
        buildLevel();
        fps = rig.controller;
        frames(10); // standing on the floor
    }
    engine::InputActions& input() { return world->service<engine::InputActions>(); }
    float horizontalSpeed() const { return std::hypot(fps->moveDirection.x, fps->moveDirection.z); }
    Vec3 viewForward() const { return rig.viewCamera->transform().forward(); }
    // One drag of `delta` pixels on the look area in the next frame; returns the physics steps
    // of the frame after it, which apply the drag.
    int dragLook(Vec2 delta, float applyFrame = 0.04f) {
        const Vec2 from{0.75f * float(engine::Screen::width()), 0.5f * float(engine::Screen::height())};
        press(1, from);
        // The press needs a frame of its own, so that the move in the next one has a starting
        // point to be measured from.
        frames(1);
        drag(1, from + delta);
        frames(1);
        const double before = world->clock().fixedTime;
        frame(applyFrame);
        lift(1, from + delta);
        // Physics steps last 0.02 s, so a frame of 0.04 s gives 2. Rounding absorbs the small
        // error in the difference of two times.
        return static_cast<int>(std::lround((world->clock().fixedTime - before) / 0.02));
    }
    FPSController* fps = nullptr;
};

TEST_F(FPSControllerTest, DragTurnsTheViewByItsDeltaInEveryPhysicsStepOfTheNextFrame) {
    ASSERT_TRUE(fps->controller->isGrounded());
    const int steps = dragLook({40, 20});
    ASSERT_EQ(steps, 2);
    // Two steps of 40 pixels at 0.25 degrees each give 20 degrees of yaw, and 20 pixels give 10 of
    // pitch.
    EXPECT_FLOAT_EQ(fps->rotationX, 2 * 40 * 0.25f);
    EXPECT_FLOAT_EQ(fps->rotationY, 2 * 20 * 0.25f);
    EXPECT_EQ(rig.touchFieldCam->TouchDist, Vec2(0, 0)); // forgotten after every frame

    // The finger has stopped: yaw and pitch stay, the camera eases on toward them.
    const float eased =
        engine::Quat::angle(rig.viewCamera->transform().localRotation(), engine::Quat::identity());
    frames(30);
    EXPECT_FLOAT_EQ(fps->rotationX, 20.f);
    EXPECT_GT(engine::Quat::angle(rig.viewCamera->transform().localRotation(), engine::Quat::identity()),
              eased);
    EXPECT_GT(viewForward().x, 0.f); // a drag to the right turns the view right
    EXPECT_GT(viewForward().y, 0.f); // an upward drag tilts it up
}

TEST_F(FPSControllerTest, OnlyTheMainLookAreaIsReadWhileItIsActive) {
    // Both on: the spare area is drawn over the main one and takes the finger, but is not read.
    rig.touchFieldFire->gameObject().setActive(true);
    dragLook({40, 0});
    EXPECT_EQ(fps->rotationX, 0.f);

    rig.touchFieldCam->gameObject().setActive(false);
    dragLook({40, 0});
    EXPECT_GT(fps->rotationX, 0.f);

    const float yaw = fps->rotationX;
    // The main area is still off, so now neither is left to turn the view.
    rig.touchFieldFire->gameObject().setActive(false);
    dragLook({40, 0});
    EXPECT_EQ(fps->rotationX, yaw);
}

TEST_F(FPSControllerTest, PitchStopsAtEightyDegreesAndASensitivityOfZeroStopsTurning) {
    // 2000 pixels at 0.25 degrees are 500 in a single step, far past the limit; the drag back is
    // twice as long, so it reaches the opposite limit from 80.
    dragLook({0, 2000});
    EXPECT_FLOAT_EQ(fps->rotationY, 80.f);
    dragLook({0, -4000});
    EXPECT_FLOAT_EQ(fps->rotationY, -80.f);

    fps->CambiarVelicidadMauseDesdeSlider(0);
    dragLook({300, 300});
    EXPECT_FLOAT_EQ(fps->rotationX, 0.f);
    EXPECT_FLOAT_EQ(fps->rotationY, -80.f);
}

// An angle past a full turn is shifted by 360 a single time and then cut to the range: 725 becomes
// 365, which is still too large, and ends at 360.
TEST_F(FPSControllerTest, ClampFPSAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    } cases[] = {
        {361, -360, 360, 1},                          // 359 plus 2
        {-361, -360, 360, -1}, {725, -360, 360, 360}, // wraps once only
        {100, -80, 80, 80},    {-100, -80, 80, -80},  {45, -80, 80, 45},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FPSController::ClampFPSAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(FPSControllerTest, StickAndMoveActionAddUpAndAreCutToFullSpeed) {
    engine::Joystick& stick = *rig.joystick;
    press(2, stick.screenPointFor({0, 1}));
    input().setMove({0, 1});
    frames(3);
    EXPECT_NEAR(horizontalSpeed(), fps->walkSpeed, 1e-4f); // 2 forward, cut to 1

    lift(2, stick.screenPointFor({0, 1}));
    input().setMove({0.7f, 0.7f});
    frames(3);
    EXPECT_NEAR(horizontalSpeed(), fps->walkSpeed * std::hypot(0.7f, 0.7f), 1e-4f); // below 1: uncut

    input().setMove({0.5f, 0});
    frames(3);
    EXPECT_NEAR(horizontalSpeed(), fps->walkSpeed * 0.5f, 1e-4f); // half a push, half the speed
    EXPECT_GT(rig.player->transform().position().x, 0.f);
}

TEST_F(FPSControllerTest, JumpPressedInTheAirHappensOnceOnLanding) {
    rig.player->transform().setPosition({0, 3, 0});
    frames(2);
    ASSERT_FALSE(fps->controller->isGrounded());
    // Both presses fall while the player is in the air; they set one flag, so a single jump is
    // left to make.
    for (int i = 0; i < 2; ++i) {
        input().press(InputAction::Jump);
        frames(1);
        input().release(InputAction::Jump);
        frames(1);
    }
    EXPECT_TRUE(fps->jumpInput);
    EXPECT_EQ(plays("Salto"), 0);

    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        // Heights count only from the jump sound on, otherwise the drop from 3 units would pass
        // for a jump.
        landed = landed || plays("Salto") > 0;
        if (landed) highest = std::max(highest, rig.player->transform().position().y);
    }
    EXPECT_EQ(plays("Salto"), 1);
    EXPECT_FALSE(fps->jumpInput);
    EXPECT_GT(highest, 0.8f); // 7²/(2·20) ≈ 1.2 up from the floor
    EXPECT_TRUE(fps->controller->isGrounded());
}

TEST_F(FPSControllerTest, JumpWhileRunningKeepsTheTakeOffVelocityThroughTheAir) {
    input().setMove({0, 1});
    input().press(InputAction::Sprint);
    frames(5);
    ASSERT_TRUE(fps->running);
    const float takeOff = horizontalSpeed();
    EXPECT_NEAR(takeOff, fps->runSpeed, 1e-4f);
    input().press(InputAction::Jump);
    frames(2);
    input().setMove({0, 0}); // let go in the air: no steering there
    frames(10);
    ASSERT_FALSE(fps->controller->isGrounded());
    EXPECT_NEAR(horizontalSpeed(), takeOff, 1e-4f);
}

TEST_F(FPSControllerTest, SprintNeedsMovementAndEndsWhenTheStickIsLetGo) {
    input().press(InputAction::Sprint);
    frames(2);
    EXPECT_FALSE(fps->running); // pressed standing still: cleared on the next grounded frame

    input().setMove({0, 1});
    frames(3);
    EXPECT_FALSE(fps->running); // still held, but a sprint begins only with a press while moving
    // Release and press reach the same frame, and the new press still counts because the player is
    // now moving.
    input().release(InputAction::Sprint);
    input().press(InputAction::Sprint);
    frames(3);
    EXPECT_TRUE(fps->running);
    EXPECT_NEAR(horizontalSpeed(), fps->runSpeed, 1e-4f);

    input().setMove({0, 0});
    frames(2);
    EXPECT_FALSE(fps->running);
    // Sprint is still held down, yet moving again gives walking speed: stopping ended the sprint.
    input().setMove({0, 1});
    frames(3);
    EXPECT_NEAR(horizontalSpeed(), fps->walkSpeed, 1e-4f);
}

TEST_F(FPSControllerTest, WhilePausedThePlayerNeitherMovesNorTurns) {
    const Vec3 at = rig.player->transform().position();
    world->clock().timeScale = 0;
    input().setMove({0, 1});
    // Frames go on while the time scale is 0, so input still comes in, but it must not turn the
    // view.
    dragLook({100, 0});
    frames(30);
    EXPECT_EQ(rig.player->transform().position(), at);
    EXPECT_EQ(fps->rotationX, 0.f);
    EXPECT_EQ(rig.viewCamera->transform().localRotation(), engine::Quat::identity());
}

TEST_F(FPSControllerTest, TouchingGroundTriggersPlaysTheLandingSound) {
    engine::GameObject& pad = box("Charco", {0, 0.5f, 3}, {2, 1, 2}, "Ground");
    pad.getComponent<engine::BoxCollider>()->setTrigger(true);
    engine::GameObject& other = box("Otro", {0, 0.5f, 6}, {2, 1, 2});
    other.getComponent<engine::BoxCollider>()->setTrigger(true);
    input().setMove({0, 1});
    // The walk passes both triggers, the tagged one at z 2 to 4 and the untagged one at 5 to 7;
    // one sound in total shows that the second is silent.
    seconds(1.5f);
    EXPECT_GT(rig.player->transform().position().z, 7.f);
    EXPECT_EQ(plays("Aterrizaje"), 1);
}

TEST_F(FPSControllerTest, ScriptedAimSetsTheLookStateAtOnce) {
    fps->setView(90, 30);
    EXPECT_FLOAT_EQ(fps->rotationX, 90.f);
    EXPECT_FLOAT_EQ(fps->rotationY, 30.f);
    frames(10); // nothing eases it back
    // Yaw 90 points along x; pitch 30 leaves cos 30, about 0.87, of it and puts 0.5 into y.
    EXPECT_NEAR(viewForward().x, std::cos(30 * engine::kDeg2Rad), 1e-4f);
    EXPECT_NEAR(viewForward().y, std::sin(30 * engine::kDeg2Rad), 1e-4f);
}

TEST_F(FPSControllerTest, StartPoseIsTakenFromTheChosenIndex) {
    auto& poses = world->createObject("PosicionesJugador").addComponent<PosicionesJugadorScript>();
    poses.Jugador = rig.player;
    poses.posiciones = {{1, 0, 1}, {5, 0, -3}};
    poses.rotaciones = {{0, 0, 0}, {0, 90, 0}};
    // Index 1 picks from both lists: position (5, 0, -3) and a yaw of 90, which turns forward to
    // x.
    poses.indiceSeleccionado = 1;
    frames(1);
    EXPECT_NEAR(rig.player->transform().position().x, 5.f, 1e-3f);
    EXPECT_NEAR(rig.player->transform().forward().x, 1.f, 1e-4f);

    auto& wrong = world->createObject("PosicionesMal").addComponent<PosicionesJugadorScript>();
    wrong.Jugador = rig.player;
    wrong.posiciones = {{9, 0, 9}};
    // A position without its rotation is no pose: the error is logged and the player stays at x 5.
    wrong.rotaciones = {};
    frames(1);
    EXPECT_TRUE(log.contains("no start pose 0", engine::LogLevel::Error));
    EXPECT_NEAR(rig.player->transform().position().x, 5.f, 1e-2f);
}

} // namespace
