/*
 * Checks how the weapon manager changes weapons and brings out the melee and grenade arms, and
 * which requests are refused while another action is busy. Requests come through EquiparArma,
 * LanzarGranada and the melee action, while aiming, firing and reloading are flags on the canvas
 * that take effect in the following frames. Switches, strikes and throws take game time, so the
 * tests look at the state before and after set delays; a switch is over within about 0.55 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Input/InputActions.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponMelee.h"
#include "FPS/WeaponRanged.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

class WeaponManagerTest : public fpstest::FpsTest {
protected:
    WeaponManagerTest() {
        buildLevel();
        frames(5);
        wm = rig.weaponManager;
    }
    void melee() {
        auto& input = world->service<engine::InputActions>();
        input.press(engine::InputAction::Melee);
        frames(1);
        input.release(engine::InputAction::Melee);
    }
    bool shown(const engine::GameObject* o) const { return o->activeSelf(); }
    // True when exactly this weapon is active; -1 matches no index and so means that all of them
    // are hidden.
    bool inHand(int number) const {
        for (int i = 0; i < static_cast<int>(wm->weapons.size()); ++i)
            if (wm->weapons[static_cast<std::size_t>(i)]->activeSelf() != (i == number)) return false;
        return true;
    }
    // The reload button cannot be touched while a switch runs, so this tells whether one is in
    // progress.
    bool reloadTouchable() const { return canvas->BotonRecargar->image()->raycastTarget(); }
    void startReload() {
        // The magazine starts with 10, so 3 leaves room for a reload.
        rig.pistol->currentBullets = 3;
        canvas->Recarga = true;
        frames(2); // the weapon set has copied the flag by now
        canvas->Recarga = false;
    }
    WeaponManager* wm = nullptr;
};

TEST_F(WeaponManagerTest, StartsWithTheFirstWeaponAndTheArmsHidden) {
    EXPECT_TRUE(inHand(0));
    EXPECT_FALSE(shown(wm->handsWithGrenade.get()));
    EXPECT_FALSE(shown(wm->handsWithMeleeWeapon.get()));
    EXPECT_EQ(WeaponManager::weaponManager.get(), wm);
    EXPECT_EQ(rig.ammoText->text(), "10 / 200");
}

TEST_F(WeaponManagerTest, ChoosingAWeaponWhileReloadingOrFiringDoesNothing) {
    startReload();
    wm->EquiparArma(1);
    EXPECT_TRUE(reloadTouchable());
    // Longer than a switch takes, so one that had begun would show by now.
    seconds(0.6f);
    EXPECT_TRUE(inHand(0));
    seconds(1.f);

    holdFire(true);
    frames(2);
    wm->EquiparArma(1);
    seconds(0.6f);
    EXPECT_TRUE(inHand(0));
    EXPECT_TRUE(reloadTouchable());
}

TEST_F(WeaponManagerTest, AChoiceWhileAimingPutsTheWeaponAwayAndChanges) {
    canvas->Apunta = true;
    frames(2);
    ASSERT_TRUE(wm->isAiming);
    wm->EquiparArma(1);
    EXPECT_FALSE(reloadTouchable());
    seconds(0.25f);
    // At 0.25 s the old weapon is being put away; by 0.55 s the new one is out.
    EXPECT_TRUE(rig.pistol->anim->isInState(0, "Holster"));
    seconds(0.3f);
    EXPECT_TRUE(inHand(1));
    EXPECT_TRUE(reloadTouchable());
    EXPECT_EQ(wm->index, 1);
    EXPECT_EQ(rig.ammoText->text(), "30 / 150");
}

TEST_F(WeaponManagerTest, TwoQuickChoicesBothCompleteAndTheLaterOneStaysInHand) {
    wm->EquiparArma(1);
    seconds(0.2f);
    wm->EquiparArma(2);
    seconds(0.35f);
    // 0.55 s after the first choice and 0.35 s after the second: the first switch is done, the
    // second still waits for its own delay.
    EXPECT_TRUE(inHand(1));
    EXPECT_TRUE(reloadTouchable()); // touchable again as soon as the first switch ends
    seconds(0.3f);
    EXPECT_TRUE(inHand(2));
    EXPECT_EQ(wm->index, 2);
}

TEST_F(WeaponManagerTest, AWeaponNumberOutsideTheListIsIgnoredEntirely) {
    // The four weapons are numbered 0 to 3, so 4 is the first number past the end.
    for (int number : {-1, 4, 99}) {
        wm->EquiparArma(number);
        EXPECT_TRUE(reloadTouchable()) << number;
        frames(2);
        EXPECT_FALSE(rig.pistol->anim->isInState(0, "Holster")) << number;
        seconds(0.6f);
        EXPECT_TRUE(inHand(0)) << number;
        EXPECT_EQ(wm->index, 0);
    }
    EXPECT_EQ(log.count("there is no weapon number"), 3);
}

TEST_F(WeaponManagerTest, StrikeAndThrowBringBackTheWeaponChosenLast) {
    wm->EquiparArma(2);
    seconds(0.6f);
    ASSERT_TRUE(inHand(2));

    melee();
    EXPECT_TRUE(wm->meleeAttack);
    EXPECT_TRUE(shown(wm->handsWithMeleeWeapon.get()));
    EXPECT_TRUE(inHand(-1));
    seconds(0.7f); // the strike animation's length
    EXPECT_FALSE(wm->meleeAttack);
    EXPECT_FALSE(shown(wm->handsWithMeleeWeapon.get()));
    EXPECT_TRUE(inHand(2));

    wm->LanzarGranada();
    EXPECT_TRUE(wm->throwing);
    EXPECT_TRUE(shown(wm->handsWithGrenade.get()));
    seconds(1.05f);
    EXPECT_FALSE(shown(wm->grenade.get())); // the held model goes once the grenade has flown
    EXPECT_NE(world->find("Granada"), nullptr);
    seconds(0.2f);
    EXPECT_FALSE(wm->throwing);
    EXPECT_FALSE(shown(wm->handsWithGrenade.get()));
    // The held model is shown again for the next throw.
    EXPECT_TRUE(shown(wm->grenade.get()));
    EXPECT_TRUE(inHand(2));
}

TEST_F(WeaponManagerTest, MeleeIsRefusedWhileBusy) {
    for (const char* what : {"aiming", "reloading", "firing", "throwing"}) {
        const std::string c = what;
        if (c == "aiming") canvas->Apunta = true;
        if (c == "reloading") startReload();
        if (c == "firing") holdFire(true);
        if (c == "throwing") wm->LanzarGranada();
        frames(2);
        melee();
        EXPECT_FALSE(wm->meleeAttack) << what;
        canvas->Apunta = false;
        holdFire(false);
        // Each pass sets one busy state, clears it and waits, so the next begins idle. The strike
        // after the loop shows that melee works again.
        seconds(2.5f);
    }
    melee();
    ASSERT_TRUE(wm->meleeAttack);
    frames(5);
    melee(); // during the strike
    seconds(0.7f);
    EXPECT_FALSE(wm->meleeAttack);
}

TEST_F(WeaponManagerTest, ASecondGrenadeDuringAThrowDoesNothing) {
    wm->LanzarGranada();
    seconds(0.5f);
    wm->LanzarGranada();
    // 1.5 s since the first throw; a second one queued behind it would still be running.
    seconds(1.f);
    EXPECT_FALSE(wm->throwing);
    int grenades = 0;
    for (const auto& o : world->objects())
        if (o->name() == "Granada") ++grenades;
    EXPECT_EQ(grenades, 1);
}

TEST_F(WeaponManagerTest, ASwitchEndingDuringAStrikeShowsTheNewWeaponAndTheStrikeKeepsIt) {
    wm->EquiparArma(1);
    // The strike starts before the switch ends, so for a while both are running.
    seconds(0.3f);
    melee();
    ASSERT_TRUE(wm->meleeAttack);
    seconds(0.25f);
    EXPECT_TRUE(inHand(1)); // at once, beside the melee arms
    seconds(0.5f);
    EXPECT_FALSE(wm->meleeAttack);
    EXPECT_TRUE(inHand(1));
}

TEST_F(WeaponManagerTest, FlagsCopiedFromTheLastFirearmDoNotOutliveIt) {
    // Fire pressed during the delay of a switch to the melee hands: once they are out, nothing
    // is firing any more, so choices, strikes and throws work again.
    wm->EquiparArma(3);
    seconds(0.2f);
    holdFire(true);
    seconds(0.4f);
    ASSERT_TRUE(inHand(3));
    holdFire(false);
    frames(1);
    EXPECT_FALSE(wm->shootInput);
    wm->EquiparArma(0);
    seconds(0.6f);
    EXPECT_TRUE(inHand(0));

    // The same for a reload that began during the delay, and for aiming before the switch.
    rig.pistol->currentBullets = 2;
    wm->EquiparArma(3);
    canvas->Recarga = true;
    frames(1);
    canvas->Recarga = false;
    canvas->Apunta = true;
    seconds(0.6f);
    ASSERT_TRUE(inHand(3));
    // Apunta is still set on the canvas, so the cleared isAiming shows that the flag is no longer
    // copied with the melee hands out.
    frames(1);
    EXPECT_FALSE(wm->isReloading);
    EXPECT_FALSE(wm->isAiming);
    melee();
    EXPECT_TRUE(wm->meleeAttack);
    // Lets the strike end, so the throw is tried on its own.
    seconds(0.7f);
    wm->LanzarGranada();
    EXPECT_TRUE(wm->throwing);
}

} // namespace
