#include <gtest/gtest.h>

#include <cmath>

#include "FPS/CameraShake.h"
#include "FPS/WeaponSway.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

using engine::Vec3;

// Stands in for whoever asks for a shake: the shake runs as this component's routine.
class Caller : public engine::Behaviour {};

class CameraShakeTest : public fpstest::FpsTest {
protected:
    CameraShakeTest() {
        camera = &world->createObject("mainCamera");
        camera->setTag("MainCamera");
        camera->transform().setLocalPosition(rest);
        shake = &camera->addComponent<CameraShake>();
        callerObject = &world->createObject("Caller");
        caller = &callerObject->addComponent<Caller>();
        frames(1);
    }
    void startShake(float duration, float magnitude) {
        caller->startRoutine(shake->Shake(duration, magnitude));
    }
    Vec3 position() const { return camera->transform().localPosition(); }

    const Vec3 rest{0.f, 1.6f, 0.2f};
    engine::GameObject* camera = nullptr;
    CameraShake* shake = nullptr;
    engine::GameObject* callerObject = nullptr;
    Caller* caller = nullptr;
};

TEST_F(CameraShakeTest, ShakeJittersSidewaysWithinItsMagnitudeAndRestoresAtTheEnd) {
    startShake(0.1f, 5.f);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(shake->isShaking);
        EXPECT_LE(std::fabs(position().x), 0.05f + 1e-6f); // 0.01 × magnitude
        EXPECT_FLOAT_EQ(position().z, rest.z);
        moved = moved || position().x != rest.x;
        frames(1);
    }
    EXPECT_TRUE(moved);
    frames(2);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(position(), rest);
}

TEST_F(CameraShakeTest, ShakeOfNoDurationDoesNotMoveTheCamera) {
    startShake(0.f, 5.f);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(position(), rest);
}

TEST_F(CameraShakeTest, ShakeEndedEarlyByItsCallerStillPutsTheCameraBack) {
    startShake(1.f, 50.f);
    frames(3);
    ASSERT_TRUE(shake->isShaking);
    callerObject->setActive(false);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(position(), rest);

    // And the next shake is not refused by a stale flag.
    callerObject->setActive(true);
    startShake(0.05f, 1.f);
    EXPECT_TRUE(shake->isShaking);
}

TEST_F(CameraShakeTest, ShakeWhoseCallerIsRemovedRestoresTheCameraToo) {
    startShake(1.f, 50.f);
    frames(2);
    engine::destroy(*callerObject);
    frames(1);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(position(), rest);
}

TEST_F(CameraShakeTest, ShakeStartedDuringAnotherRestoresTheJitteredPosition) {
    startShake(0.05f, 50.f);
    frames(2);
    const Vec3 jittered = position();
    ASSERT_NE(jittered.x, rest.x);
    startShake(0.2f, 50.f); // saves the jittered position
    seconds(0.5f);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(position(), jittered); // the camera comes to rest off its earlier x
}

TEST_F(CameraShakeTest, ShakeStandsStillWhilePausedButKeepsJittering) {
    startShake(0.05f, 50.f);
    world->clock().timeScale = 0;
    frames(30);
    EXPECT_TRUE(shake->isShaking);
    world->clock().timeScale = 1;
    frames(5);
    EXPECT_FALSE(shake->isShaking);
}

struct BobCase {
    engine::Vec2 moveInput;
    float expectedHeight; // after a call at phase 0 and one at phase 0.5 (amount 0.2)
};

TEST_F(CameraShakeTest, HeadBobFollowsTheMoveActionOnly) {
    const float s = std::sin(0.5f) * 0.2f;
    const BobCase cases[] = {
        {{0, 0}, 0},        // the stick alone leaves the move action at rest: no bob
        {{1, 0}, s},        // full input
        {{0.5f, 0}, s / 2}, // half input, half the swing
        {{1, 1}, s},        // capped at full height
    };
    for (const auto& c : cases) {
        shake->timer = 0;
        shake->moveInput = c.moveInput;
        shake->HeadBobbing(0.5f, 0.2f);
        // The sine of the phase before the call: the first call leaves the camera at rest.
        EXPECT_FLOAT_EQ(position().y, rest.y);
        shake->HeadBobbing(0.5f, 0.2f);
        EXPECT_NEAR(position().y, rest.y + c.expectedHeight, 1e-5f) << c.moveInput.x << "," << c.moveInput.y;
        EXPECT_FLOAT_EQ(position().x, rest.x);
    }
}

TEST_F(CameraShakeTest, HeadBobPhaseWrapsAndResetsWhenTheMoveActionRests) {
    shake->moveInput = {1, 0};
    for (int i = 0; i < 40; ++i)
        shake->HeadBobbing(0.2f, 0.2f);
    EXPECT_GE(shake->timer, 0.f);
    EXPECT_LE(shake->timer, 6.2831855f);
    shake->moveInput = {0, 0};
    shake->HeadBobbing(0.2f, 0.2f);
    EXPECT_EQ(shake->timer, 0.f);
    EXPECT_FLOAT_EQ(position().y, shake->midpoint);
}

TEST_F(CameraShakeTest, WeaponSwaySwitchesItselfOffAtStart) {
    engine::GameObject& o = world->createObject("Sway");
    o.transform().setLocalPosition({1, 2, 3});
    auto& sway = o.addComponent<WeaponSway>();
    frames(1);
    EXPECT_FALSE(sway.enabled());
    EXPECT_EQ(sway.restPosition(), Vec3(1, 2, 3));
}

} // namespace
