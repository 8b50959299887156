/*
 * Checks the bare hands as a weapon by driving fire and time through the fixture and reading the
 * outcome from the enemy, the attack timer and the ammunition label. A strike restarts the timer
 * at once, but its damage lands impactDelay later, so the tests look at health on both sides of
 * that delay. Putting the hands away must drop whatever is still pending, be it an impact or the
 * jump lockout.
 */
#include <gtest/gtest.h>

#include "Enemy/EnemyControllerScript.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponMelee.h"
#include "Rata/RataScript.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

class WeaponMeleeTest : public fpstest::FpsTest {
protected:
    WeaponMeleeTest() {
        buildLevel();
        frames(2);
        rig.weaponManager->EquiparArma(3);
        seconds(0.6f);
        hands = rig.meleeHands;
    }
    // One strike: fire held for a frame once the attack interval has passed.
    void strike() {
        // With the timer already at attackRate the very next frame strikes, so a test need not
        // wait out the interval.
        hands->attackTimer = hands->attackRate;
        holdFire(true);
        frames(1);
        holdFire(false);
    }
    EnemyControllerScript& enemyAhead(const char* tag = "Enemy") {
        engine::GameObject& o = box("Enemigo", {0, 1.6f, 1.5f}, {0.8f, 0.8f, 0.8f}, tag);
        auto& e = o.addComponent<EnemyControllerScript>();
        e.Salud = 10;
        frames(1);
        return e;
    }
    WeaponMelee* hands = nullptr;
};

TEST_F(WeaponMeleeTest, ShownHandsHideTheAmmunitionLabelAndAFirearmBringsItBack) {
    EXPECT_FALSE(rig.ammoText->enabled());
    rig.weaponManager->EquiparArma(0);
    seconds(0.6f);
    EXPECT_TRUE(rig.ammoText->enabled());
}

TEST_F(WeaponMeleeTest, FireHeldStrikesOncePerAttackRate) {
    // Starting from 0 makes the first strike wait a full interval; starting at attackRate would
    // add one more in the first frame.
    hands->attackTimer = 0;
    holdFire(true);
    int strikes = 0;
    float last = hands->attackTimer;
    for (int i = 0; i < 150; ++i) { // 2.5 s
        frames(1);
        // The timer grows from frame to frame and falls back when a strike happens, so a drop
        // marks one strike.
        if (hands->attackTimer < last) ++strikes;
        last = hands->attackTimer;
    }
    holdFire(false);
    EXPECT_EQ(strikes, 4); // at 0.6, 1.2, 1.8 and 2.4 s, rounded up to whole frames
    const int type = hands->anim->getInteger("attackType");
    EXPECT_TRUE(type == 0 || type == 1);
}

TEST_F(WeaponMeleeTest, ImpactLandsAfterTheDelayAndReadsTheTagThen) {
    EnemyControllerScript& enemy = enemyAhead();
    strike();
    EXPECT_FLOAT_EQ(enemy.Salud, 10.f);
    seconds(hands->impactDelay + 0.05f);
    EXPECT_FLOAT_EQ(enemy.Salud, 10.f - hands->damage);
    EXPECT_NE(enemy.gameObject().findChild("ImpactoBala"), nullptr);

    // Health must stay where the first strike left it, because the tag that counts is the one
    // found when the impact lands.
    strike();
    enemy.gameObject().setTag("Untagged"); // it died before the impact
    seconds(hands->impactDelay + 0.05f);
    EXPECT_FLOAT_EQ(enemy.Salud, 10.f - hands->damage);
}

TEST_F(WeaponMeleeTest, OnlyEnemiesAreHurt) {
    // A rat that is hurt loses its tag, so an unchanged tag shows that it took no damage.
    engine::GameObject& o = box("Rata", {0, 1.6f, 1.5f}, {0.8f, 0.8f, 0.8f}, "Enemy");
    o.addComponent<RataScript>();
    frames(1);
    strike();
    seconds(hands->impactDelay + 0.05f);
    EXPECT_EQ(o.tag(), "Enemy"); // the rat took nothing
    EXPECT_NE(o.findChild("ImpactoBala"), nullptr);
}

TEST_F(WeaponMeleeTest, HandsPutAwayBeforeTheImpactDropIt) {
    EnemyControllerScript& enemy = enemyAhead();
    strike();
    hands->gameObject().setActive(false);
    seconds(hands->impactDelay + 0.1f);
    EXPECT_FLOAT_EQ(enemy.Salud, 10.f);
    EXPECT_EQ(enemy.gameObject().findChild("ImpactoBala"), nullptr);
}

TEST_F(WeaponMeleeTest, AStrikeIntoNothingStillRestartsTheTimer) {
    strike();
    EXPECT_LT(hands->attackTimer, hands->attackRate);
    // An empty layer mask makes the strike find no collider, even with an enemy within reach.
    hands->Layer = 0;
    EnemyControllerScript& enemy = enemyAhead();
    strike();
    seconds(hands->impactDelay + 0.05f);
    EXPECT_FLOAT_EQ(enemy.Salud, 10.f);
}

TEST_F(WeaponMeleeTest, JumpLockoutLastsASecondAndEndsWhenTheHandsArePutAway) {
    hands->TriggerJump();
    EXPECT_TRUE(hands->isJumping);
    // The check comes 0.5 + 0.6 = 1.1 s after the first jump; a restarted lockout would have
    // lasted until 1.5 s.
    seconds(0.5f);
    hands->TriggerJump();
    seconds(0.6f);
    EXPECT_FALSE(hands->isJumping); // the second call was ignored, not restarted

    hands->TriggerJump();
    // No frame runs before the check, so the deactivation itself has to clear the flag.
    hands->gameObject().setActive(false);
    EXPECT_FALSE(hands->isJumping);
    hands->gameObject().setActive(true);
    hands->TriggerJump();
    EXPECT_TRUE(hands->isJumping);
}

} // namespace
