/*
 * Tests the breakable cookies: how the spawner spreads them over its points, what a broken one
 * pays, and how its pop-up shares the screen with those of other payers. Each test loads a level
 * with a spawner built to measure, then breaks cookies through QuitaSalud and steps time. Coins
 * and the pop-up text are shared with enemies and rats, so the tests compare against the coins
 * held before and follow the pop-up along one timeline.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Text.h"
#include "Galleta/GalletaSpawner.h"
#include "Galleta/ObjetoRompibleScript.h"
#include "GameManager.h"
#include "Rata/RataScript.h"
#include "Templates/Attractions.h"
#include "tests/Assets/AttractionsFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class GalletaTest : public attractionstest::AttractionsTest {
protected:
    // Builds the spawner with its points as children. Each point gets its own place, 2 apart, and
    // its own turn, in steps of 10 degrees, so a cookie can be traced back to exactly one point.
    // Without the template GalletaPrefab stays unset.
    void loadCookies(int points, bool withTemplate = true) {
        loadWith([points, withTemplate](engine::World& w) {
            GameObject& o = w.createObject("GalletaSpawner");
            auto& s = o.addComponent<GalletaSpawner>();
            if (withTemplate) s.GalletaPrefab = templates::cookie();
            for (int i = 0; i < points; ++i) {
                GameObject& p = w.createObject("PuntoGalleta" + std::to_string(i + 1), &o);
                p.transform().setPosition({float(i) * 2, 1, 5});
                p.transform().setEulerAngles({90, float(i) * 10, 0});
                s.GalletasSpawnPoints.push_back(&p);
            }
        });
    }
    // Fetches the points by name, including those the spawner has switched off, since the tests
    // need to see both kinds.
    std::vector<GameObject*> points(int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(&object("PuntoGalleta" + std::to_string(i + 1)));
        return out;
    }
    // Needs at least one active cookie in the level; front() on an empty list is undefined.
    ObjetoRompibleScript& cookie() {
        return *active("Galleta").front()->getComponent<ObjetoRompibleScript>();
    }
};

TEST_F(GalletaTest, UpToThreeCookiesEachOnADifferentPointThatIsThenSwitchedOff) {
    struct Case {
        int points;
        std::size_t cookies;
    };
    // The expected count is the smaller of the number of points and 3.
    for (const Case c : {Case{0, 0}, {1, 1}, {2, 2}, {5, 3}}) {
        SCOPED_TRACE(c.points);
        std::set<std::string> chosenEver;
        // The choice is random. With five points a single run leaves two of them out, so the names
        // are gathered over six runs to see each point chosen at least once.
        for (int run = 0; run < 6; ++run) {
            loadCookies(c.points);
            const auto cookies = active("Galleta");
            ASSERT_EQ(cookies.size(), c.cookies);
            std::set<std::string> chosen;
            for (GameObject* k : cookies) {
                for (GameObject* p : points(c.points))
                    if (p->transform().position() == k->transform().position()) {
                        EXPECT_FALSE(p->activeSelf());
                        EXPECT_LT(engine::Quat::angle(p->transform().rotation(), k->transform().rotation()),
                                  0.01f);
                        chosen.insert(p->name());
                    }
                EXPECT_TRUE(k->compareTag("Enemy"));
            }
            // A set drops duplicates, so two cookies on one point would make it smaller than the
            // number of cookies.
            EXPECT_EQ(chosen.size(), c.cookies); // all different
            int stillOn = 0;
            for (GameObject* p : points(c.points))
                stillOn += p->activeSelf() ? 1 : 0;
            // Points without a cookie stay on: with five points and three cookies, two remain.
            EXPECT_EQ(stillOn, c.points - static_cast<int>(c.cookies));
            chosenEver.insert(chosen.begin(), chosen.end());
        }
        EXPECT_EQ(chosenEver.size(), static_cast<std::size_t>(c.points)); // any point can be drawn
    }
}

TEST_F(GalletaTest, ABrokenCookiePaysOnceAndVanishesTwoAndAHalfSecondsLater) {
    loadCookies(1);
    ObjetoRompibleScript& k = cookie();
    GameObject& o = k.gameObject();
    const int coins = GameManager::Monedas;
    // The first hit already breaks the cookie and pays 15. The object lives on for a while, so the
    // second hit still reaches it and must not pay again.
    k.QuitaSalud(2);
    k.QuitaSalud(2); // a second hit of the same step
    EXPECT_EQ(GameManager::Monedas, coins + 15);
    // Broken shows at once: the cookie is invisible and no longer tagged as an enemy, although the
    // object is removed later.
    EXPECT_FALSE(o.getComponent<engine::Renderer>()->enabled());
    EXPECT_TRUE(o.compareTag("Untagged"));
    EXPECT_EQ(text(canvas().SumaMonedasText), "+ 15");

    expectGoneTwoAndAHalfSecondsLater(o, "ParticulasGalleta");
    EXPECT_EQ(plays("SonidoPuntos2"), 1);
    EXPECT_EQ(plays("SonidoPuntos"), 0);
    EXPECT_EQ(GameManager::Monedas, coins + 15);
}

// Each payer hides the one shared pop-up 2.5 s after its own payment, even if another has shown it
// again since. Payments at 0, 1, 2.65 and 3.55 s therefore hide it at 2.5, 3.5 and 5.15 s, and the
// checks fall just after those moments.
TEST_F(GalletaTest, TheSharedPopUpGoesTwoAndAHalfSecondsAfterEachPayer) {
    loadCookies(2);
    GameObject* rat = world().instantiate(templates::rat(), {0, 0, 8}, {});
    stepFrame();
    const auto cookies = active("Galleta");
    const auto shown = [&] { return canvas().SumaMonedasText->gameObject().activeSelf(); };

    object("Orco1").setActive(true);
    stepFrame();
    kill(object("Orco1")); // "+ 10" at 0 s
    EXPECT_EQ(text(canvas().SumaMonedasText), "+ 10");
    stepSeconds(1);
    cookies[0]->getComponent<ObjetoRompibleScript>()->QuitaSalud(1); // at 1 s
    EXPECT_EQ(text(canvas().SumaMonedasText), "+ 15");
    // 1 + 1.65 = 2.65 s: the cookie paid at 1 s, but the enemy's earlier timer has already hidden
    // its text.
    stepSeconds(1.65f);
    EXPECT_FALSE(shown());                          // the enemy's time hid it at 2.5 s
    rat->getComponent<RataScript>()->QuitaSalud(1); // at 2.65 s
    EXPECT_TRUE(shown());
    stepSeconds(0.9f);
    EXPECT_FALSE(shown());                                           // the cookie's time, at 3.5 s
    cookies[1]->getComponent<ObjetoRompibleScript>()->QuitaSalud(1); // at 3.55 s
    // 3.55 + 1.7 = 5.25 s, well before the second cookie's own time at 6.05 s.
    stepSeconds(1.7f);
    EXPECT_FALSE(shown()); // the rat's time, at 5.15 s
}

TEST_F(GalletaTest, ASpawnerWithoutATemplateSaysSoOnceAndLeavesThePointsAlone) {
    // Clears out earlier lines, so that the count below belongs to this load.
    log.clear();
    loadCookies(5, false);
    // One error for the whole spawner, not one for each of its five points.
    EXPECT_EQ(errorsOf("GalletaSpawner"), 1);
    EXPECT_TRUE(active("Galleta").empty());
    for (GameObject* p : points(5))
        EXPECT_TRUE(p->activeSelf());
}

} // namespace
