/*
 * Exercises the firearms frame by frame: rate of fire, empty magazines, reloads, what a shot does
 * to its target, camera shake, aiming and the scope. Input goes in through the fixture's held fire
 * and the canvas flags Recarga and Apunta, and results are read from the weapon's fields, the
 * label, the sounds played and the two cameras. Reloading, jumping and the scope run over time, so
 * many tests stop just before and just after a delay. Several put the weapon away in the middle of
 * such a step, since state shared with the other weapons, such as field of view, sprint speed and
 * overlay, must be back in order for the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Enemy/EnemyControllerScript.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "FPS/CameraShake.h"
#include "FPS/FPSController.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponRanged.h"
#include "Galleta/ObjetoRompibleScript.h"
#include "Rata/RataScript.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

using engine::Vec3;

// The pistol is the weapon under test unless a test switches. Its spread is set to 0 so that a
// shot goes straight ahead and hits the box placed there.
class WeaponRangedTest : public fpstest::FpsTest {
protected:
    WeaponRangedTest() {
        buildLevel();
        frames(5);
        gun = rig.pistol;
        gun->spreadFactor = 0;
    }
    // A target straight ahead of the view, at the camera's height.
    engine::GameObject& target(const char* tag, float z = 6) {
        return box("Blanco", {0, 1.62f, z}, {1, 1, 1}, tag);
    }
    // The wait lets the switch finish, so that the new weapon is the one shown when the test goes
    // on.
    void switchTo(int number) {
        rig.weaponManager->EquiparArma(number);
        seconds(0.6f);
    }
    WeaponRanged* gun = nullptr;
};

TEST_F(WeaponRangedTest, FireHeldShootsAtMostOncePerFireRateAgainstFrameTimes) {
    // shotFrames lists the indexes of the frames that must fire. A shot sets the timer to 0 and
    // the frame's own time is added after it. With frames of 0.04 s and a rate of 0.1 s the timer
    // reads 0.04, 0.08 and 0.12 after frames 0, 1 and 2, so the next shot falls in frame 3.
    struct Case {
        std::vector<float> frameTimes;
        std::vector<int> shotFrames;
    } cases[] = {
        {{0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f}, {0, 2, 4}},
        {{0.04f, 0.04f, 0.04f, 0.04f, 0.04f}, {0, 3}},
        {{0.3f, 0.01f, 0.01f, 0.05f, 0.05f, 0.05f},
         {0, 1, 5}}, // after a long frame the next shot comes at once
        {{0.1f, 0.1f, 0.1f}, {0, 1, 2}},
    };
    gun->fireRate = 0.1f;
    for (const auto& c : cases) {
        gun->currentBullets = 10;
        // A full timer makes frame 0 of each case fire, whatever the case before it left behind.
        gun->fireTimer = gun->fireRate;
        holdFire(true);
        std::vector<int> shots;
        for (int i = 0; i < static_cast<int>(c.frameTimes.size()); ++i) {
            const int before = gun->currentBullets;
            frame(c.frameTimes[static_cast<std::size_t>(i)]);
            // The magazine is the witness for a shot; the two checks below also rule out a second
            // shot within one long frame.
            if (gun->currentBullets < before) shots.push_back(i);
            EXPECT_GE(before - gun->currentBullets, 0);
            EXPECT_LE(before - gun->currentBullets, 1);
        }
        holdFire(false);
        EXPECT_EQ(shots, c.shotFrames) << "case starting " << c.frameTimes.front();
    }
}

TEST_F(WeaponRangedTest, AfterAShotTheTimerHoldsThatFramesTimeAndTheLabelTheCount) {
    gun->fireTimer = gun->fireRate;
    holdFire(true);
    frame(0.03f);
    holdFire(false);
    // The timer would read 0.13 if the shot did not reset it, and 0 if the reset came after the
    // frame's time was added.
    EXPECT_FLOAT_EQ(gun->fireTimer, 0.03f);
    EXPECT_EQ(gun->currentBullets, 9);
    EXPECT_EQ(rig.ammoText->text(), "9 / 200");
    EXPECT_EQ(plays("DisparoPistola"), 1);
}

TEST_F(WeaponRangedTest, EmptyMagazineClicksOnEveryFrameWithoutAutoReload) {
    // The click is not held back by the fire rate: four frames with fire held give four clicks.
    gun->autoReload = false;
    gun->currentBullets = 0;
    holdFire(true);
    frames(4);
    EXPECT_EQ(plays("SinBalas"), 4);
    EXPECT_FALSE(gun->isReloading);
}

TEST_F(WeaponRangedTest, AutoReloadStartsOneReloadAndRefusesTheSameFramesRequest) {
    gun->autoReload = true;
    gun->currentBullets = 0;
    // Held fire on an empty magazine and the reload request both ask for a reload in this one
    // frame; the second must find isReloading already set.
    holdFire(true);
    canvas->Recarga = true;
    frames(1);
    EXPECT_TRUE(gun->isReloading);
    EXPECT_EQ(gun->runningRoutineCount(), 2); // one reload with its bullets mesh, not two
    EXPECT_EQ(plays("SinBalas"), 0);
}

TEST_F(WeaponRangedTest, EmptyMagazineWhileAimingNeitherClicksNorReloads) {
    // Aiming has to be in effect before the magazine is emptied, or the held fire would start a
    // reload first.
    canvas->Apunta = true;
    frames(2);
    gun->currentBullets = 0;
    holdFire(true);
    frames(3);
    EXPECT_EQ(plays("SinBalas"), 0);
    EXPECT_FALSE(gun->isReloading);
    // Fire is still held, so the automatic reload that aiming kept back starts as soon as aiming
    // ends.
    canvas->Apunta = false;
    frames(2);
    EXPECT_TRUE(gun->isReloading);
}

TEST_F(WeaponRangedTest, ReloadRequestsThatAreRefused) {
    // Each row has one reason for refusal. In the last one 3 bullets in the magazine and 200 in
    // reserve would allow a reload, so aiming alone stands in its way.
    struct Case {
        const char* what;
        int magazine;
        int reserve;
        bool aiming;
    } cases[] = {
        {"full magazine", 10, 200, false},
        {"empty reserve", 0, 0, false},
        {"aiming", 3, 200, true},
    };
    for (const auto& c : cases) {
        // One frame with the new aim flag lets the weapon take it up before the reload is asked
        // for.
        canvas->Apunta = c.aiming;
        frames(1);
        gun->currentBullets = c.magazine;
        gun->maxAmmo = c.reserve;
        canvas->Recarga = true;
        // Fire is held together with the request, so the automatic way into a reload is tried as
        // well.
        holdFire(true);
        frames(2);
        holdFire(false);
        canvas->Recarga = false;
        EXPECT_FALSE(gun->isReloading) << c.what;
    }
    EXPECT_EQ(plays("SinBalas"), 0); // nothing to load, nothing to click
}

TEST_F(WeaponRangedTest, TransferTakesWhatTheReserveHas) {
    struct Case {
        // The amount moved is the smaller of the free room and the reserve. For 12 of 30 with 200
        // in reserve, 18 move and 182 remain. For 35 of 30 the room is -5, so 5 go back and the
        // reserve rises from 10 to 15.
        int capacity, magazine, reserve, magazineAfter, reserveAfter;
    } cases[] = {
        {10, 0, 5, 5, 0},
        {30, 12, 200, 30, 182},
        {30, 35, 10, 30, 15}, // a surplus goes back to the reserve
        {30, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        gun->bulletsPerMag = c.capacity;
        gun->currentBullets = c.magazine;
        gun->maxAmmo = c.reserve;
        // Called directly, the transfer happens at once, with no reload time and no frame in
        // between.
        gun->Reload();
        EXPECT_EQ(gun->currentBullets, c.magazineAfter);
        EXPECT_EQ(gun->maxAmmo, c.reserveAfter);
    }
    // The label still shows the third row: the call with an empty reserve moved nothing and left
    // the text alone.
    EXPECT_EQ(rig.ammoText->text(), "30 / 15");
}

TEST_F(WeaponRangedTest, NoShotDuringAReloadEvenAfterTheTransfer) {
    // Filling up from 4 takes 6 bullets, which is where the 194 at the end comes from.
    gun->currentBullets = 4;
    canvas->Recarga = true;
    frames(1);
    canvas->Recarga = false;
    ASSERT_TRUE(gun->isReloading);
    // Fire stays held through the whole reload, so the first shot after it shows that the lock is
    // gone.
    holdFire(true);
    seconds(gun->reloadTime - 0.1f);
    EXPECT_EQ(gun->currentBullets, 10); // the reload clip's event has moved the bullets
    EXPECT_TRUE(gun->isReloading);
    // This crosses the end of the reload by about 0.1 s, leaving time for at least one shot.
    seconds(0.2f);
    EXPECT_FALSE(gun->isReloading);
    EXPECT_LT(gun->currentBullets, 10);
    EXPECT_EQ(gun->maxAmmo, 194);
}

TEST_F(WeaponRangedTest, HitOnAnEnemyChildColliderReachesTheBodysReceivers) {
    // The scripts and the rigid body sit on the parent, while the collider and the Enemy tag sit
    // on the child. The shot meets the child, yet the damage has to arrive at the scripts on the
    // parent.
    engine::GameObject& enemy = world->createObject("Enemigo");
    enemy.transform().setPosition({0, 1.62f, 6});
    // Kinematic keeps gravity from pulling the body out of the line of fire during the frames
    // before the shot.
    enemy.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& health = enemy.addComponent<EnemyControllerScript>();
    health.Salud = 10;
    auto& rat = enemy.addComponent<RataScript>();
    (void)rat;
    engine::GameObject& body = world->createObject("Cuerpo", &enemy);
    body.setTag("Enemy");
    body.addComponent<engine::BoxCollider>();
    frames(2);
    gun->fireTimer = gun->fireRate;
    holdFire(true);
    frames(1);
    holdFire(false);
    EXPECT_FLOAT_EQ(health.Salud, 9.f);
    // The rat on the same body is hit as well: it takes the body's tag off.
    EXPECT_EQ(enemy.tag(), "Untagged");
    EXPECT_NE(enemy.findChild("ImpactoBala"), nullptr); // the effect sits on the struck body
}

TEST_F(WeaponRangedTest, HitsOnTargetsThatAreNotEnemiesOnlyLeaveTheEffect) {
    // The object has a health script but not the Enemy tag, so unchanged health shows that the tag
    // decides who is hurt.
    engine::GameObject& dead = target("Untagged");
    auto& health = dead.addComponent<EnemyControllerScript>();
    health.Salud = 10;
    auto& cookie = target("Untagged", 8).addComponent<ObjetoRompibleScript>();
    (void)cookie;
    frames(2);
    gun->fireTimer = gun->fireRate;
    holdFire(true);
    frames(1);
    holdFire(false);
    EXPECT_FLOAT_EQ(health.Salud, 10.f);
    EXPECT_NE(dead.findChild("ImpactoBala"), nullptr);
    // 70 frames are a little under 1.2 s, safely past the life of the effect.
    frames(70); // the effect goes after 1 s
    EXPECT_EQ(dead.findChild("ImpactoBala"), nullptr);
}

TEST_F(WeaponRangedTest, WithNoLayerAShotHitsNothingButStillSpendsABulletAndSounds) {
    engine::GameObject& enemy = target("Enemy");
    auto& health = enemy.addComponent<EnemyControllerScript>();
    health.Salud = 10;
    frames(2);
    // The same enemy stands in the line of fire, but an empty layer mask leaves the shot nothing
    // to hit.
    gun->Layer = 0;
    gun->fireTimer = gun->fireRate;
    holdFire(true);
    frames(1);
    holdFire(false);
    EXPECT_FLOAT_EQ(health.Salud, 10.f);
    EXPECT_EQ(gun->currentBullets, 9);
    EXPECT_EQ(plays("DisparoPistola"), 1);
}

TEST_F(WeaponRangedTest, ShotShakesTheCameraOnlyWhenNoShakeIsUnderWay) {
    // With a rate of 0 the timer is full in each frame, so three frames give three shots and the
    // magazine goes from 10 to 7.
    gun->fireRate = 0;
    gun->fireTimer = 0;
    // The shake must outlast the three frames, so that the second and third shots come while it is
    // still running.
    gun->cameraShakeDuration = 1.f;
    // Shells and muzzle flash are turned off so that they cannot add routines of their own to the
    // count below.
    gun->spitShells = false;
    gun->muzzleFlash = nullptr;
    holdFire(true);
    frames(3);
    holdFire(false);
    EXPECT_TRUE(rig.cameraShake->isShaking);
    EXPECT_EQ(gun->currentBullets, 7);
    EXPECT_EQ(gun->runningRoutineCount(), 1); // the first shot's shake; later shots start none
}

// ---- put away in the middle of something: nothing may stay stuck

TEST_F(WeaponRangedTest, PutAwayDuringAReloadEndsTheReload) {
    // Deactivating the weapon stops its routines, so the end of the reload would never come by
    // itself. The flag and the bullets mesh have to be put right by the deactivation, which is why
    // both are checked before another frame runs.
    gun->currentBullets = 2;
    canvas->Recarga = true;
    frames(1);
    canvas->Recarga = false;
    ASSERT_TRUE(gun->isReloading);
    frames(30); // the bullets mesh is out by now
    ASSERT_TRUE(gun->magazineBullets->activeSelf());
    gun->gameObject().setActive(false);
    EXPECT_FALSE(gun->isReloading);
    EXPECT_FALSE(gun->magazineBullets->activeSelf());

    gun->gameObject().setActive(true);
    frames(1);
    EXPECT_FALSE(rig.weaponManager->isReloading); // the weapon set lets the player switch again
    canvas->Recarga = true;
    frames(1);
    canvas->Recarga = false;
    EXPECT_TRUE(gun->isReloading); // and a new reload can start
    // The second reload has to run its full course and fill the magazine; a shot afterwards proves
    // that firing is open again.
    seconds(gun->reloadTime + 0.1f);
    EXPECT_EQ(gun->currentBullets, 10);
    gun->fireTimer = gun->fireRate;
    holdFire(true);
    frames(1);
    EXPECT_EQ(gun->currentBullets, 9);
}

TEST_F(WeaponRangedTest, PutAwayWithinTheJumpSecondEndsTheLockout) {
    gun->TriggerJump();
    ASSERT_TRUE(gun->isJumping);
    gun->TriggerJump(); // within the second: ignored
    frames(10);
    gun->gameObject().setActive(false);
    EXPECT_FALSE(gun->isJumping);
    gun->gameObject().setActive(true);
    // Had the lockout survived the deactivation, this call would be ignored like the second one
    // above.
    gun->TriggerJump();
    EXPECT_TRUE(gun->isJumping);
    seconds(1.1f);
    EXPECT_FALSE(gun->isJumping);

    canvas->Apunta = true;
    frames(1);
    gun->TriggerJump(); // while aiming: no jump
    EXPECT_FALSE(gun->isJumping);
}

TEST_F(WeaponRangedTest, SwitchingAwayFromTheScopeTakesTheOverlayDown) {
    switchTo(2);
    ASSERT_TRUE(rig.sniperRifle->gameObject().activeSelf());
    canvas->Apunta = true;
    // Half a second is enough for the scope delay to pass, so the overlay is up and the weapon
    // camera off before the switch.
    seconds(0.5f);
    ASSERT_TRUE(rig.scopeOverlay->activeSelf());
    ASSERT_FALSE(rig.weaponCamera->enabled());

    switchTo(0); // a switch is allowed while aiming, and the aim flag stays set
    EXPECT_TRUE(rig.pistol->isAiming);
    // The pistol is aiming by now, but it has no scope: the overlay must have been taken down by
    // the rifle as it left.
    EXPECT_FALSE(rig.scopeOverlay->activeSelf());
    EXPECT_TRUE(rig.weaponCamera->enabled());
}

TEST_F(WeaponRangedTest, PutAwayWhileAimingHandsBackTheRestingViewAndSprint) {
    // Resting values are read before any aiming, as the reference for both halves of the test.
    const float restMain = rig.mainCamera->fieldOfView;
    const float restWeapon = rig.weaponCamera->fieldOfView;
    const float restRun = rig.controller->runSpeed;
    canvas->Apunta = true;
    seconds(0.5f);
    // Makes sure the view really is narrowed; otherwise the checks after the switch would pass
    // without anything having been restored.
    ASSERT_LT(rig.mainCamera->fieldOfView, restMain);

    // To the assault rifle while the aim toggle stays on: the rifle takes its resting values at
    // its first showing and must find the true ones.
    switchTo(1);
    EXPECT_FALSE(rig.pistol->isAiming);
    // If the pistol left its narrowed view behind, the rifle would store it as its resting value
    // and go back to it after each aim.
    EXPECT_FLOAT_EQ(rig.assaultRifle->mainCameraFOV, restMain);
    EXPECT_FLOAT_EQ(rig.assaultRifle->weaponCameraFOV, restWeapon);
    EXPECT_FLOAT_EQ(rig.assaultRifle->runSpeed, restRun);
    canvas->Apunta = false;
    // The rifle was aiming too, so its views need time to widen again.
    seconds(2.f);
    EXPECT_NEAR(rig.mainCamera->fieldOfView, restMain, 0.01f);
    EXPECT_NEAR(rig.weaponCamera->fieldOfView, restWeapon, 0.01f);
    EXPECT_TRUE(rig.crossHair->activeSelf());
    EXPECT_FLOAT_EQ(rig.controller->runSpeed, restRun);

    // To the fists while aiming: nothing of theirs writes the view, so it must already be back.
    canvas->Apunta = true;
    seconds(0.5f);
    switchTo(3);
    EXPECT_FLOAT_EQ(rig.mainCamera->fieldOfView, restMain);
    EXPECT_FLOAT_EQ(rig.weaponCamera->fieldOfView, restWeapon);
    EXPECT_TRUE(rig.crossHair->activeSelf());
    EXPECT_FLOAT_EQ(rig.controller->runSpeed, restRun);
}

// ---- aiming

TEST_F(WeaponRangedTest, AimingNarrowsBothViewsAndEndingItRestoresCrosshairAndSprintAtOnce) {
    // Entering and leaving aim differ in pace. Crosshair and sprint change in the frame that sees
    // the flag, whereas the fields of view move by a share of the way that depends on zoomSpeed
    // and the frame time.
    const float restMain = rig.mainCamera->fieldOfView;
    const float restWeapon = rig.weaponCamera->fieldOfView;
    canvas->Apunta = true;
    frame(1.f / gun->zoomSpeed); // long enough to reach both targets in one frame
    EXPECT_TRUE(gun->isAiming);
    EXPECT_FALSE(rig.crossHair->activeSelf());
    EXPECT_FLOAT_EQ(rig.mainCamera->fieldOfView, gun->ADSZoomMainCamera);
    EXPECT_FLOAT_EQ(rig.weaponCamera->fieldOfView, gun->ADSZoomWeaponCamera);
    // There is no sprinting while aiming: running speed is brought down to walking speed.
    EXPECT_FLOAT_EQ(rig.controller->runSpeed, rig.controller->walkSpeed);
    EXPECT_FALSE(rig.scopeOverlay->activeSelf()); // a firearm without a scope never shows it
    EXPECT_TRUE(rig.weaponCamera->enabled());

    canvas->Apunta = false;
    frames(1);
    EXPECT_FALSE(gun->isAiming);
    EXPECT_TRUE(rig.crossHair->activeSelf());
    EXPECT_FLOAT_EQ(rig.controller->runSpeed, 9.f);
    EXPECT_LT(rig.mainCamera->fieldOfView, restMain); // the views come back over several frames
    seconds(1.f);
    EXPECT_NEAR(rig.mainCamera->fieldOfView, restMain, 0.01f);
    EXPECT_NEAR(rig.weaponCamera->fieldOfView, restWeapon, 0.01f);
}

TEST_F(WeaponRangedTest, AimFlagDuringAReloadTakesEffectAfterIt) {
    gun->currentBullets = 0;
    // Without automatic reload, the reload asked for below is the one that runs.
    gun->autoReload = false;
    canvas->Recarga = true;
    frames(1);
    canvas->Recarga = false;
    // Read before the aim flag is set; while the reload lasts the view must not move at all, hence
    // the exact comparison.
    const float rest = rig.mainCamera->fieldOfView;
    canvas->Apunta = true;
    seconds(gun->reloadTime - 0.2f);
    EXPECT_FALSE(gun->isAiming);
    EXPECT_EQ(rig.mainCamera->fieldOfView, rest);
    EXPECT_EQ(rig.pistol->anim->getLayerWeight(1), 0.f); // the empty pose waits for the reload
    // 0.4 s from 0.2 s before the end passes the end of the reload, and the flag that is still set
    // now counts.
    seconds(0.4f);
    EXPECT_TRUE(gun->isAiming);
    EXPECT_LT(rig.mainCamera->fieldOfView, rest);
}

TEST_F(WeaponRangedTest, AnimationValuesFollowAimAndMagazine) {
    // Turned off so that the magazine stays empty while the animation values are read.
    gun->autoReload = false;
    gun->currentBullets = 0;
    canvas->Apunta = true;
    frames(3);
    EXPECT_TRUE(gun->anim->getBool("ads"));
    EXPECT_EQ(gun->anim->getInteger("bullets"), 0);
    // Layer 1 holds the pose for an empty magazine: its weight is 1 at zero bullets and 0 once
    // there are some.
    EXPECT_EQ(gun->anim->getLayerWeight(1), 1.f);
    canvas->Apunta = false;
    gun->currentBullets = 6;
    frames(3);
    EXPECT_FALSE(gun->anim->getBool("ads"));
    EXPECT_EQ(gun->anim->getInteger("bullets"), 6);
    EXPECT_EQ(gun->anim->getLayerWeight(1), 0.f);
}

TEST_F(WeaponRangedTest, ScopeShowsAfterItsDelayAndStaysWhileAiming) {
    switchTo(2);
    WeaponRanged* sniper = rig.sniperRifle;
    canvas->Apunta = true;
    // This frame starts the aim, and the scope delay counts from it. The checks then fall about
    // 0.05 s before and 0.05 s after the delay has passed.
    frames(1);
    seconds(sniper->showScopeDelay - 0.05f);
    EXPECT_FALSE(rig.scopeOverlay->activeSelf());
    seconds(0.1f);
    EXPECT_TRUE(rig.scopeOverlay->activeSelf());
    EXPECT_FALSE(rig.weaponCamera->enabled());
    // A longer hold must not make the overlay flicker or go away.
    seconds(1.f);
    EXPECT_TRUE(rig.scopeOverlay->activeSelf());

    canvas->Apunta = false;
    seconds(sniper->showScopeDelay + 0.1f); // the last scope routines have run out
    EXPECT_FALSE(rig.scopeOverlay->activeSelf());
    EXPECT_TRUE(rig.weaponCamera->enabled());
}

} // namespace
