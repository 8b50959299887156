/*
 * Fires the canvas's buttons and sliders by invoking their handlers, then reads what reached the
 * canvas flags, the player controller, the stored settings and the weapon set. Handlers run at
 * once, so most checks need no frame in between; the exceptions are the reload while aiming, which
 * waits in a routine on game time, and the weapon change. The level has to be built and started
 * before a control is used, and whatever the canvas reads at its start must be set before that.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/Settings.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "FPS/FPSController.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponRanged.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

class CanvasControlsTest : public fpstest::FpsTest {
protected:
    void level() {
        buildLevel();
        frames(2);
    }
    // Runs the three handler lists in the order a finger causes them, with no frame between, so a
    // button works here whichever list its action hangs on.
    void tap(const char* name) {
        auto* b = world->find(name)->getComponent<engine::Button>();
        engine::invokeAll(b->onPress);
        engine::invokeAll(b->onRelease);
        engine::invokeAll(b->onClick);
    }
    // Press and release are separate because the reload request depends on how long the button is
    // held.
    void pressReload() { engine::invokeAll(canvas->BotonRecargar->onPress); }
    void releaseReload() { engine::invokeAll(canvas->BotonRecargar->onRelease); }
    float sensitivity() const { return rig.controller->mouseVelocityX; }
};

TEST_F(CanvasControlsTest, AimAndFireHandlersSetTheFlags) {
    level();
    tap("BotonApuntar");
    EXPECT_TRUE(canvas->Apunta);
    tap("BotonApuntar");
    EXPECT_FALSE(canvas->Apunta); // two taps: back where it was
    canvas->DesapuntaArmamanual();
    EXPECT_FALSE(canvas->Apunta);
    canvas->DisparaApuntando();
    EXPECT_TRUE(canvas->Apunta);
    canvas->DisparaApuntando();
    EXPECT_TRUE(canvas->Apunta); // never clears it

    auto* fire = world->find("BotonDisparar")->getComponent<engine::Button>();
    engine::invokeAll(fire->onPress);
    EXPECT_TRUE(canvas->Dispara);
    engine::invokeAll(fire->onRelease);
    EXPECT_FALSE(canvas->Dispara);
}

// The request comes 0.5 s after the press and lasts 0.1 s. The checks at 0.45, 0.55 and 0.65 s
// fall before, inside and after that window.
TEST_F(CanvasControlsTest, ReloadWhileAimingLowersTheSightsThenAsksForATenthOfASecond) {
    level();
    canvas->Apunta = true;
    pressReload();
    EXPECT_FALSE(canvas->Apunta);
    EXPECT_FALSE(canvas->Recarga);
    releaseReload(); // a release before the request does not stop it
    seconds(0.45f);
    EXPECT_FALSE(canvas->Recarga);
    seconds(0.1f);
    EXPECT_TRUE(canvas->Recarga);
    seconds(0.1f);
    EXPECT_FALSE(canvas->Recarga);
}

TEST_F(CanvasControlsTest, ASecondPressWithinTheRoutineAsksAtOnceAndTheFirstStillAsksLater) {
    level();
    canvas->Apunta = true;
    pressReload();
    seconds(0.2f);
    // The first press already cleared the aim flag, so this one takes the path without aiming and
    // asks immediately.
    pressReload();
    EXPECT_TRUE(canvas->Recarga);
    releaseReload();
    EXPECT_FALSE(canvas->Recarga);
    // 0.55 s after the first press: its routine was not cancelled by the second press or the
    // release, and its request is open from 0.5 to 0.6 s.
    seconds(0.35f);
    EXPECT_TRUE(canvas->Recarga);
    releaseReload(); // a release during the request ends it early
    EXPECT_FALSE(canvas->Recarga);
}

TEST_F(CanvasControlsTest, ReloadHeldWithoutAimingStaysUntilReleased) {
    level();
    rig.pistol->currentBullets = 10; // full: the firearm does nothing with the request
    pressReload();
    // Far longer than the tenth of a second of the timed request, which shows that no timer ends
    // this one.
    seconds(1.f);
    EXPECT_TRUE(canvas->Recarga);
    releaseReload();
    EXPECT_FALSE(canvas->Recarga);
}

TEST_F(CanvasControlsTest, PauseHoldsTheReloadWhileAimingRoutine) {
    level();
    canvas->Apunta = true;
    pressReload();
    tap("BotonPausa");
    EXPECT_EQ(world->clock().timeScale, 0.f);
    EXPECT_TRUE(rig.pausePanel->activeSelf());
    // A routine on real time would also read false here, its request having come and gone. What
    // proves the pause held it is the request appearing 0.55 s after the game resumes.
    seconds(2.f);
    EXPECT_FALSE(canvas->Recarga);
    tap("BotonContinuar");
    EXPECT_EQ(world->clock().timeScale, 1.f);
    EXPECT_FALSE(rig.pausePanel->activeSelf());
    seconds(0.55f);
    EXPECT_TRUE(canvas->Recarga);
}

TEST_F(CanvasControlsTest, FirstRunSlidersStartFromSliderValueWithinTheirRange) {
    buildLevel(false);
    // Set before the first frame, since the canvas hands this value to the sliders when it starts.
    // The controller must then receive the limited slider value, not the 5.
    canvas->SliderValue = 5; // above both ranges
    frames(1);
    EXPECT_FLOAT_EQ(canvas->sliderPausa->value(), canvas->sliderPausa->maxValue());
    EXPECT_FLOAT_EQ(canvas->sliderOpciones->value(), canvas->sliderOpciones->maxValue());
    EXPECT_FLOAT_EQ(sensitivity(), canvas->sliderOpciones->value());
    EXPECT_FLOAT_EQ(rig.controller->mouseVelocityY, canvas->sliderOpciones->value());
}

TEST_F(CanvasControlsTest, StoredSensitivityIsAppliedAtStart) {
    // Stored before the level is built, because the canvas reads the setting at its start.
    engine::Settings::of(*world).setFloat("Sensibilidad", 0.6f);
    level();
    EXPECT_FLOAT_EQ(canvas->sliderPausa->value(), 0.6f);
    EXPECT_FLOAT_EQ(canvas->sliderOpciones->value(), 0.6f);
    EXPECT_FLOAT_EQ(sensitivity(), 0.6f);
}

TEST_F(CanvasControlsTest, PauseSliderChangeIsStoredAndAppliedAtOnce) {
    level();
    // Kept to show that moving one slider does not move the other, although both write the same
    // setting.
    const float options = canvas->sliderOpciones->value();
    canvas->sliderPausa->setValue(0.8f); // as a finger would: its change handler runs
    EXPECT_FLOAT_EQ(canvas->SliderValue, 0.8f);
    EXPECT_FLOAT_EQ(engine::Settings::of(*world).getFloat("Sensibilidad"), 0.8f);
    EXPECT_FLOAT_EQ(sensitivity(), 0.8f);
    EXPECT_FLOAT_EQ(canvas->sliderOpciones->value(), options); // shows it from the next scene on

    canvas->sliderOpciones->setValue(0.3f);
    EXPECT_FLOAT_EQ(engine::Settings::of(*world).getFloat("Sensibilidad"), 0.3f);
    EXPECT_FLOAT_EQ(sensitivity(), 0.3f);
}

TEST_F(CanvasControlsTest, WeaponAndGrenadeControlsReachTheWeaponSet) {
    level();
    tap("BotonArma2");
    // The new index is read only after this wait, whereas the grenade flag further down is read
    // straight after the tap.
    seconds(0.6f);
    EXPECT_EQ(WeaponManager::weaponManager->index, 2);
    tap("BotonGranada");
    EXPECT_TRUE(WeaponManager::weaponManager->throwing);
}

TEST_F(CanvasControlsTest, ControlsWithoutAWeaponSetOnlySaySo) {
    level();
    engine::destroy(*rig.player);
    // Lets the destruction take effect, so both controls find no weapon set; each must then log
    // one line and do nothing else.
    frames(1);
    canvas->WMEquipaArma(1);
    canvas->LanzaGranada();
    EXPECT_EQ(log.count("no weapon set in this scene"), 2);
}

} // namespace
