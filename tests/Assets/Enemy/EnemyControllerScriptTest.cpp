/*
 * Checks how an enemy body takes hits, dies, is parked for reuse, grows stronger, attacks the
 * client and meets shots, all in the job scene that JobTest builds. The tests load the scene, put
 * a body out with place(), then step time and read the body's components, the canvas and the
 * shared counters. The difficulty is static and has to be set before loadJob(). A fatal hit starts
 * a timeline of about 2.5 s that ends with the body parked, so a test that needs the same body
 * again waits 2.6 s first.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Text.h"
#include "GameManager.h"
#include "Scenes/GameLayers.h"
#include "Scenes/Rig/PlayerRig.h"
#include "tests/Assets/Enemy/JobFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class EnemyControllerScriptTest : public jobtest::JobTest {
protected:
    // Puts a parked body out at `at`, as the spawner does, and runs the frame of its start.
    EnemyControllerScript& place(const char* name, Vec3 at) {
        // object() finds inactive bodies too, which a parked one is. The position is set before
        // the body is switched on, so that it starts from `at` and not from where it was parked.
        GameObject& o = object(name);
        o.transform().setPosition(at);
        o.setActive(true);
        stepFrame();
        return *o.getComponent<EnemyControllerScript>();
    }
    engine::NavMeshAgent& agent(EnemyControllerScript& e) {
        return *e.gameObject().getComponent<engine::NavMeshAgent>();
    }
    engine::Renderer& look(EnemyControllerScript& e) {
        return *e.gameObject().getComponentInChildren<engine::Renderer>(true);
    }
    engine::Collider& capsule(EnemyControllerScript& e) {
        return *e.gameObject().getComponent<engine::CapsuleCollider>();
    }
    std::string state(EnemyControllerScript& e) {
        return e.gameObject().getComponent<engine::Animator>()->currentStateName(0);
    }
    // What a shot from 3 m in front of the body, at chest height, reports.
    GameObject* shotAt(EnemyControllerScript& e) {
        const Vec3 p = e.gameObject().transform().position();
        engine::RaycastHit hit;
        // The ray is 10 m long and so runs on to 7 m behind the body. A body has to stand clear of
        // other colliders on that line, or the result tells nothing about it.
        if (!engine::Physics::raycast(p + Vec3{3, 1.2f, 0}, {-1, 0, 0}, hit, 10, scenes::kShotMask))
            return nullptr;
        return hit.object;
    }
};

TEST_F(EnemyControllerScriptTest, HitsFlashRedAndOnlyTheOneReachingZeroKills) {
    loadJob();
    EnemyControllerScript& e = place("Orco1", {0, 0, 12});
    const int coins = GameManager::Monedas;
    // Set after the start, so the hits take it from 3 to 2, 1.5 and 0. These values are exact in a
    // float, so the last hit tests zero itself and not a value near it.
    e.Salud = 3;
    e.QuitaSalud(1);
    EXPECT_FLOAT_EQ(e.Salud, 2);
    EXPECT_EQ(look(e).color(), engine::Color::red());
    EXPECT_TRUE(e.gameObject().compareTag("Enemy"));
    stepSeconds(0.12f);
    EXPECT_EQ(look(e).color(), engine::Color::white());
    // Only this body's look turns red.
    e.QuitaSalud(0.5f);
    EXPECT_EQ(object("Orco2").getComponentInChildren<engine::Renderer>(true)->color(),
              object("Orco2").getComponentInChildren<engine::Renderer>(true)->sharedMaterial()->color);
    EXPECT_EQ(GameManager::Monedas, coins);
    e.QuitaSalud(1.5f); // exactly 0
    EXPECT_FALSE(e.gameObject().compareTag("Enemy"));
    EXPECT_EQ(GameManager::Monedas, coins + 10);
}

TEST_F(EnemyControllerScriptTest, DeathTimelineFromTheFatalHitToTheParkedBody) {
    loadJob();
    EnemyControllerScript& e = place("PoliMujer2", {0, 0, 12});
    stepSeconds(0.5f);
    // The body has to be moving before the hit, or the stop checked below would show nothing.
    ASSERT_GT(agent(e).velocity().length(), 0.1f); // walking to the client
    e.QuitaSalud(100);
    // In the same call: pay, pop-up, count, tag, fall, stop.
    EXPECT_TRUE(canvas().SumaMonedasText->gameObject().activeSelf());
    EXPECT_EQ(text(canvas().SumaMonedasText), "+ 10");
    EXPECT_EQ(text(canvas().EnemigosRestantesText), "Enemigos Restantes: 3");
    EXPECT_TRUE(e.gameObject().compareTag("Untagged"));
    EXPECT_EQ(agent(e).speed(), 0);
    stepFrame();
    EXPECT_EQ(state(e), "Death");

    struct Moment {
        float at; // seconds after the fatal hit
        bool collider, renderer, active, sound;
    };
    // The rows lie around each change: collider off and sound at about 0.1 s, renderer off at
    // about 2.4 s, body parked between 2.45 and 2.6 s. By then collider and renderer are on again,
    // so the next placement finds a complete body.
    const Moment moments[] = {{0.05f, true, true, true, false},
                              {0.15f, false, true, true, true},
                              {2.35f, false, true, true, true},
                              {2.45f, false, false, true, true},
                              {2.6f, true, true, false, true}};
    // One frame has passed since the hit, so the first step covers only the rest: 0.05 - 0.0167 =
    // 0.033 s.
    float now = 1.f / 60;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        stepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(capsule(e).enabled(), m.collider);
        EXPECT_EQ(look(e).enabled(), m.renderer);
        EXPECT_EQ(e.gameObject().activeSelf(), m.active);
        EXPECT_EQ(plays("SonidoDeathEnemy"), m.sound ? 1 : 0);
    }
    // The tag has to be back by the time the body is parked; without it kill() would refuse the
    // body when it is used again.
    EXPECT_TRUE(e.gameObject().compareTag("Enemy"));
    EXPECT_FALSE(canvas().SumaMonedasText->gameObject().activeSelf());
    EXPECT_EQ(e.runningRoutineCount(), 0);
}

TEST_F(EnemyControllerScriptTest, EveryReuseAddsTheDifficultyStepAndAFifthOfSpeedUpToTwoPointSeven) {
    struct Case {
        int difficulty;
        float speed;
        std::vector<float> health, speeds; // on the following placements
    };
    // Orco4's scene health is 3.5; without a difficulty its scene step, Normal's, stays.
    const Case cases[] = {{1, 2.0f, {5, 6.5f, 8, 9.5f, 11}, {2.2f, 2.4f, 2.6f, 2.7f, 2.7f}},
                          {4, 3.0f, {6.5f, 9.5f}, {2.7f, 2.7f}},
                          {0, 1.3f, {5, 6.5f}, {1.5f, 1.7f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        newRun();
        EnemySpawner::NumeroDeDificultad = c.difficulty;
        loadJob();
        // Set before the first placement, because the expected speeds climb from this one.
        object("Orco4").getComponent<engine::NavMeshAgent>()->setSpeed(c.speed);
        EnemyControllerScript& e = place("Orco4", {0, 0, 12});
        EXPECT_FLOAT_EQ(e.Salud, 3.5f);
        // At difficulty 1 the health goes 3.5, 5, 6.5 and on by 1.5, and the speed 2.0, 2.2 and on
        // by 0.2 until 2.8 is cut to 2.7. A speed already above the limit, as the 3.0 at
        // difficulty 4, comes down to 2.7 at the first reuse.
        for (std::size_t i = 0; i < c.health.size(); ++i) {
            kill(e.gameObject());
            stepSeconds(2.6f);
            ASSERT_FALSE(e.gameObject().activeSelf());
            place("Orco4", {0, 0, 12});
            EXPECT_FLOAT_EQ(e.Salud, c.health[i]) << i;
            EXPECT_NEAR(agent(e).speed(), c.speeds[i], 1e-5f) << i;
        }
    }
}

TEST_F(EnemyControllerScriptTest, TouchingTheHitBoxAttacksEveryStepUntilTheContactEnds) {
    loadJob();
    EnemyControllerScript& e = place("Zombie2", {0, 0, 6});
    auto& animator = *e.gameObject().getComponent<engine::Animator>();
    // Gives the walk to the client at most 600 frames, about 10 s; if no contact has come by then,
    // the ASSERT below ends the test.
    for (int i = 0; i < 600 && hitBox->hits == 0; ++i)
        stepFrame();
    ASSERT_GT(hitBox->hits, 0) << "never reached the client";
    EXPECT_TRUE(animator.getBool("Attack"));
    EXPECT_EQ(agent(e).speed(), 0);
    const int before = hitBox->hits;
    stepSeconds(0.5f);
    // 25 hits in 0.5 s mean a physics step of 0.02 s. The tolerance of 1 allows for where the
    // steps fall between the frames.
    EXPECT_NEAR(hitBox->hits - before, 25, 1); // one a physics step
    EXPECT_EQ(hitBox->stops, 0);

    // The client moves away: the contact ends once, and the body walks after it again.
    object("Clientes").transform().setPosition({0, 0, -12});
    // About five physics steps pass here, so an end reported in every step without contact would
    // give more than one stop.
    stepSeconds(0.1f);
    EXPECT_EQ(hitBox->stops, 1);
    EXPECT_FALSE(animator.getBool("Attack"));
    EXPECT_FLOAT_EQ(agent(e).speed(), e.SpeedBackUp);
    stepSeconds(1);
    EXPECT_LT(e.gameObject().transform().position().z, 0);
}

TEST_F(EnemyControllerScriptTest, KilledAtTheClientItHitsUntilItsColliderGoesAndStaysInAttack) {
    loadJob();
    EnemyControllerScript& e = place("Orco2", {0, 0, 5});
    for (int i = 0; i < 600 && hitBox->hits == 0; ++i)
        stepFrame();
    ASSERT_GT(hitBox->hits, 0);
    kill(e.gameObject());
    const int atDeath = hitBox->hits;
    stepSeconds(0.5f);
    EXPECT_NEAR(hitBox->hits - atDeath, 5, 1); // for the 0.1 s its collider stays on
    EXPECT_EQ(hitBox->stops, 0);               // a collider switched off ends no contact
    // In the test above the end of the contact clears Attack. No end is reported here, so the flag
    // stays set.
    EXPECT_TRUE(e.gameObject().getComponent<engine::Animator>()->getBool("Attack"));
}

TEST_F(EnemyControllerScriptTest, ShotsHitALivingBodyAndPassThroughADeadOne) {
    loadJob();
    EnemyControllerScript& e = place("PoliHombre3", {8, 0, 12});
    // Keeps the body standing where it was placed, away from the client and its contacts.
    agent(e).setSpeed(0);
    stepFrame();
    EXPECT_EQ(shotAt(e), &e.gameObject());
    EXPECT_EQ(e.gameObject().layer(), 0);
    // The weapons hit only what is tagged "Enemy": the fatal hit takes that away at once, so a
    // second shot in the same frame neither kills nor pays again.
    const int coins = GameManager::Monedas;
    // The collider is still on in this frame, so the second ray finds the body as well, and only
    // the tag check holds the second hit back.
    for (int shot = 0; shot < 2; ++shot)
        if (shotAt(e) && e.gameObject().compareTag("Enemy")) e.QuitaSalud(100);
    EXPECT_EQ(GameManager::Monedas, coins + 10);
    EXPECT_EQ(EnemySpawner::NumeroDeMuertes, 1);
    // Past the 0.1 s for which a dead body keeps its collider, though the body itself is still
    // out.
    stepSeconds(0.15f);
    EXPECT_EQ(shotAt(e), nullptr);
}

TEST_F(EnemyControllerScriptTest, WithoutTheClientsObjectTheBodiesStandAndTheSceneSaysSoOnce) {
    for (int scene = 1; scene <= 2; ++scene) {
        SCOPED_TRACE(scene);
        loadJob({.clientes = false});
        EnemyControllerScript& e = place("Orco1", {0, 0, 12});
        place("Orco2", {4, 0, 12});
        stepSeconds(2);
        // The log keeps its lines over both loads. Two bodies in each scene add one line between
        // them, so the count is 1 and then 2.
        EXPECT_EQ(log.count("\"Clientes\""), scene);
        EXPECT_LT((e.gameObject().transform().position() - Vec3{0, 0, 12}).length(), 0.05f);
        // Dying and parking have to work without a client too, or the body would never be free for
        // reuse.
        kill(e.gameObject());
        stepSeconds(3);
        EXPECT_FALSE(e.gameObject().activeSelf());
    }
}

} // namespace
