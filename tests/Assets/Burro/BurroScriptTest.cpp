/*
 * Buys donkeys through the manager and steps the world frame by frame, comparing each show with
 * what it should look like at chosen moments of game time. Every test loads its scene with
 * loadDonkey first, because the purchase goes through the static manager pointer that the scene
 * fills. From there the tests cover the timed show, the damage done by its trigger volume, two
 * runs overlapping on one donkey, two donkeys side by side, and donkeys with a piece taken away.
 * Sounds and errors are counted through the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Burro/BurroManager.h"
#include "Burro/BurroScript.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Galleta/ObjetoRompibleScript.h"
#include "Rata/RataScript.h"
#include "Templates/Attractions.h"
#include "tests/Assets/AttractionsFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Home differs from every pose in x, so a donkey that has not moved yet cannot be mistaken for one
// that has taken a pose.
const Vec3 kHome{0, 0, 20};
const std::vector<Vec3> kPoses{{10, 0, 20}, {20, 0, 20}, {30, 0, 20}, {40, 0, 20}};
// Runs parallel to kPoses: entry i is the rotation, in degrees, that goes with position i.
const std::vector<Vec3> kAngles{{0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {0, 45, 0}};

class BurroScriptTest : public attractionstest::AttractionsTest {
protected:
    // The template is a parameter so that a test can pass an altered donkey. The lambda holds its
    // own copy, so it does not depend on the caller's template.
    void loadDonkey(engine::Template donkey = templates::donkey(kHome, kPoses, kAngles)) {
        loadWith([donkey](engine::World& w) {
            w.createObject("BurroManager").addComponent<BurroManager>().BurroPrefab = donkey;
        });
    }
    // Buys one, as the canvas does once it has the coins, and runs the frame of its start.
    BurroScript& buy() {
        // The manager only creates the object; the show begins in the frame stepped next. Calling
        // back() needs at least one active donkey, so a donkey expected to leave in its first
        // frame must not be bought through this helper.
        BurroManager::burroManager->InstanciarBurro();
        stepFrame();
        return *active("Burro").back()->getComponent<BurroScript>();
    }
    GameObject& part(BurroScript& b, const char* name) { return *b.gameObject().findChild(name); }
    // Null stands for no active copy of the music, which lets a test read silence and sound from
    // one pointer.
    GameObject* music() {
        auto copies = active("MusicaElectroBurro");
        return copies.empty() ? nullptr : copies.back();
    }
};

TEST_F(BurroScriptTest, TheShowRunsItsPosesAndExplodesInGameTimeAndStopsWhilePaused) {
    loadDonkey();
    BurroScript& b = buy();
    GameObject& o = b.gameObject();
    EXPECT_EQ(o.transform().position(), kHome);
    ASSERT_NE(music(), nullptr);

    // Half a second of pause holds the whole show back by as much.
    engine::Time::setTimeScale(0);
    stepSeconds(0.5f);
    engine::Time::setTimeScale(1);

    // One sample of the show. Samples sit 0.1 s either side of a change: 1.9 and 2.1 enclose the
    // first pose at 2 s, 8.9 and 9.1 the explosion at 9 s, 10.4 and 10.6 the switch-off at 10.5 s.
    struct Moment {
        float at; // game seconds since the purchase
        int pose; // -1: where the template put it
        bool sparkling, body, blast, musicOn, active;
    };
    const Moment moments[] = {
        {0.1f, -1, false, true, false, true, true}, {1.9f, -1, false, true, false, true, true},
        {2.1f, 0, false, true, false, true, true},  {4.1f, 1, true, true, false, true, true},
        {6.1f, 2, true, true, false, true, true},   {8.1f, 3, true, true, false, true, true},
        {8.9f, 3, true, true, false, true, true},   {9.1f, 3, true, false, true, false, true},
        {10.4f, 3, true, false, true, false, true}, {10.6f, 3, false, false, true, false, false}};
    // The purchase has already used one frame, so the first step is 0.1 - 1/60 s. The paused half
    // second is not counted, since it added no game time.
    float now = 1.f / 60;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        stepSeconds(m.at - now);
        now = m.at;
        const Vec3 p = o.transform().position();
        // The sign is tested before the cast, because -1 as a size_t would index far outside the
        // poses.
        const Vec3 want = m.pose < 0 ? kHome : kPoses[static_cast<std::size_t>(m.pose)];
        EXPECT_NEAR(Vec3::distance(p, want), 0, 1e-4f);
        if (m.pose >= 0) {
            EXPECT_LT(engine::Quat::angle(o.transform().rotation(),
                                          engine::Quat::euler(kAngles[static_cast<std::size_t>(m.pose)])),
                      0.01f);
        }
        // The particle object keeps its own active flag throughout, even once the donkey is off;
        // only the system's playing state tells whether it sparkles.
        EXPECT_TRUE(part(b, "Particulas").activeSelf());
        EXPECT_EQ(part(b, "Particulas").getComponent<engine::ParticleSystem>()->isPlaying(), m.sparkling);
        EXPECT_EQ(part(b, "RenderBurro").activeSelf(), m.body);
        EXPECT_EQ(part(b, "Explosion").activeSelf(), m.blast);
        EXPECT_EQ(music() != nullptr, m.musicOn);
        EXPECT_EQ(o.activeSelf(), m.active);
        // Counted from the beginning of the test, so a second explosion sound would show as 2 in
        // the later samples.
        EXPECT_EQ(plays("SonidoExplosion"), m.blast ? 1 : 0);
    }
    EXPECT_FALSE(o.isDestroyed()); // it stays, switched off
}

TEST_F(BurroScriptTest, EachEntryOfALivingEnemyTakes999AndNothingElseIsHurt) {
    loadDonkey();
    BurroScript& b = buy();
    // Both wait at least ten units from the donkey, outside its volume, so that moving them later
    // counts as an entry.
    EnemyControllerScript& weak = standInEnemy({0, 0, 30}, 50);
    EnemyControllerScript& strong = standInEnemy({0, 0, 31}, 1500);
    GameObject* rat = world().instantiate(templates::rat(), {0, 0, 32}, {});
    GameObject* cookie = world().instantiate(templates::cookie(), {0, 1, 33}, {});
    stepFrame();
    const float weakBefore = weak.Salud;
    const auto into = [&](GameObject& o, Vec3 at) { o.transform().setPosition(at); };

    into(weak.gameObject(), kHome + Vec3{0.5f, 0, 0});
    into(strong.gameObject(), kHome + Vec3{-0.5f, 0, 0});
    into(*rat, kHome + Vec3{0, 0, 0.5f});
    into(*cookie, kHome + Vec3{0, 1, -0.5f});
    stepSeconds(0.1f);
    // Health is not held at zero: a weak enemy starting from 50 would end at -949.
    EXPECT_FLOAT_EQ(weak.Salud, weakBefore - 999);
    EXPECT_FALSE(weak.gameObject().compareTag("Enemy")); // dead
    EXPECT_FLOAT_EQ(strong.Salud, 501);
    EXPECT_TRUE(strong.gameObject().compareTag("Enemy")); // past 999, it lives
    EXPECT_TRUE(rat->compareTag("Enemy"));
    EXPECT_TRUE(cookie->compareTag("Enemy"));

    // Staying inside hurts no more; leaving and coming back does, after the explosion too.
    stepSeconds(1);
    EXPECT_FLOAT_EQ(strong.Salud, 501);
    into(strong.gameObject(), {0, 0, 31});
    // About 9.6 s into the show: the body went at 9 s and the object goes at 10.5 s, so the volume
    // is still there, now at the last pose.
    stepSeconds(8.5f);
    ASSERT_TRUE(b.gameObject().activeSelf());
    ASSERT_FALSE(part(b, "RenderBurro").activeSelf());
    into(strong.gameObject(), kPoses[3]);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(strong.Salud, 501 - 999);
}

// Runs are independent routines on one object. The second begins at 3 s, so its first pose falls
// at 5 s and pulls the donkey back from the first run's pose 1.
TEST_F(BurroScriptTest, ASecondRunStartsFromItsFirstStepAndTheFirstToEndStopsBoth) {
    loadDonkey();
    BurroScript& b = buy();
    GameObject& o = b.gameObject();
    stepSeconds(3);
    b.IniciarBurro();
    stepSeconds(1.1f); // 4.1 s: the first run's pose 1
    EXPECT_NEAR(Vec3::distance(o.transform().position(), kPoses[1]), 0, 1e-4f);
    stepSeconds(1); // 5.1 s: the second run's pose 0
    EXPECT_NEAR(Vec3::distance(o.transform().position(), kPoses[0]), 0, 1e-4f);
    stepSeconds(5.4f); // 10.5 s and a little: the first run has ended the show
    EXPECT_FALSE(o.activeSelf());
    // The second run would have exploded at about 12 s; switching the object off at 10.5 s ends it
    // too, hence the single explosion below.
    EXPECT_EQ(b.runningRoutineCount(), 0);
    EXPECT_EQ(plays("SonidoExplosion"), 1);
}

TEST_F(BurroScriptTest, EveryPurchaseMakesADonkeyOfItsOwn) {
    loadDonkey();
    buy();
    stepSeconds(5);
    buy();
    EXPECT_EQ(active("Burro").size(), 2u);
    // The first donkey is now 10.6 s old and off, the second 5.6 s old and still in its show.
    stepSeconds(5.6f);
    EXPECT_EQ(active("Burro").size(), 1u);
}

TEST_F(BurroScriptTest, ADonkeyShortOfAPartSaysSoOnceAndLeavesWithoutAShow) {
    using Edit = void (*)(GameObject&);
    struct Case {
        const char* what;
        Edit edit;
    };
    const Case cases[] = {
        {"no particles", [](GameObject& o) { o.getComponent<BurroScript>()->Particulas = nullptr; }},
        {"no explosion", [](GameObject& o) { o.getComponent<BurroScript>()->Explosion = nullptr; }},
        {"no body", [](GameObject& o) { o.getComponent<BurroScript>()->RenderBurro = nullptr; }},
        {"three poses", [](GameObject& o) { o.getComponent<BurroScript>()->Posicion.pop_back(); }},
        {"no trigger volume",
         [](GameObject& o) { o.getComponent<engine::BoxCollider>()->setTrigger(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Template whole = templates::donkey(kHome, kPoses, kAngles);
        // Builds the complete donkey and then spoils one piece, all before its first frame, so the
        // script meets the defect when it starts.
        loadDonkey({"Burro", [whole, edit = c.edit](GameObject& root) {
                        whole.build(root);
                        edit(root);
                    }});
        log.clear();
        // Called directly instead of through buy(), which would take the last element of an empty
        // list here.
        BurroManager::burroManager->InstanciarBurro();
        stepFrame();
        EXPECT_EQ(errorsOf("BurroScript"), 1);
        EXPECT_TRUE(active("Burro").empty());
        EXPECT_EQ(plays("MusicaElectroBurro"), 0);
    }
}

} // namespace
