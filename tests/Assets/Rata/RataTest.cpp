/*
 * Builds small scenes around a rat manager, then steps simulated frames and checks how rats are
 * spawned, move, pay and disappear. A test starts with loadRats, after which manager() can be
 * used. Rats come either from the manager, by its timer or through newRat, or from ratAt, which
 * gives a rat its own goal so that its path can be measured without any cheese.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "GameManager.h"
#include "Rata/RataManagerScript.h"
#include "Rata/RataScript.h"
#include "Templates/Attractions.h"
#include "tests/Assets/AttractionsFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

const std::vector<Vec3> kCorners{
    {10.71f, 0, -7.29f}, {10.71f, 0, 6.25f}, {-1.41f, 0, 6.25f}, {-1.41f, 0, -7.29f}};

struct RatScene {
    bool ratTemplate = true;
    bool cheeseTemplate = true;
    std::vector<Vec3> points{{5, 0.2f, 0}, {7, 0.2f, -2}};
    int ratasDestruidas = 0;
};

class RataTest : public attractionstest::AttractionsTest {
protected:
    void loadRats(const RatScene& rs = {}) {
        loadWith([rs](engine::World& w) {
            GameObject& o = w.createObject("RataManagerScript");
            auto& m = o.addComponent<RataManagerScript>();
            if (rs.ratTemplate) m.RataPrefab = templates::rat();
            if (rs.cheeseTemplate) m.QuesoPrefab = templates::cheese();
            for (std::size_t i = 0; i < rs.points.size(); ++i) {
                GameObject& p = w.createObject("PuntoQueso" + std::to_string(i + 1), &o);
                p.transform().setPosition(rs.points[i]);
                m.QuesoSpawnPoints.push_back(&p.transform());
            }
            m.RatasDestruidas = rs.ratasDestruidas;
        });
    }
    RataManagerScript& manager() { return *RataManagerScript::rataManagerScript; }
    GameObject& cheese() { return object("Queso"); }
    // Takes the last active rat as the new one, which depends on active() listing objects in
    // creation order.
    RataScript& newRat() {
        manager().InstanciarRataAleatoria();
        return *active("Rata").back()->getComponent<RataScript>();
    }
    // A rat of its own at `at`, running to a goal at `goal`.
    RataScript& ratAt(Vec3 at, Vec3 goal) {
        GameObject& target = world().createObject("Meta");
        target.transform().setPosition(goal);
        GameObject* o = world().instantiate(templates::rat(), at, engine::Quat::identity());
        auto& r = *o->getComponent<RataScript>();
        r.Target = &target.transform();
        return r;
    }
};

float flatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Gaps of 10, 20 and 20 seconds give rats at 10, 30 and 50, and the count at 80 shows that no
// fourth has followed. In the paused pass, five seconds at time scale 0 must not bring the first
// rat nearer: it is still absent after 9.9 further seconds.
TEST_F(RataTest, TheCheeseLiesAtOnePointAndRatsComeAtTenThirtyAndFiftySecondsOfGameTime) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused for 5 s at the start" : "never paused");
        loadRats();
        ASSERT_EQ(active("Queso").size(), 1u);
        const Vec3 at = cheese().transform().position();
        EXPECT_TRUE(at == Vec3(5, 0.2f, 0) || at == Vec3(7, 0.2f, -2));
        if (paused) {
            engine::Time::setTimeScale(0);
            stepSeconds(5);
            EXPECT_TRUE(active("Rata").empty());
            engine::Time::setTimeScale(1);
        }
        struct Moment {
            float at; // game seconds after the manager's start
            std::size_t rats;
        };
        float now = 0;
        for (const Moment m :
             {Moment{9.9f, 0}, {10.1f, 1}, {29.9f, 1}, {30.1f, 2}, {49.9f, 2}, {50.1f, 3}, {80, 3}}) {
            SCOPED_TRACE(m.at);
            stepSeconds(m.at - now);
            now = m.at;
            EXPECT_EQ(active("Rata").size(), m.rats);
        }
    }
}

TEST_F(RataTest, ARatStartsAtAnyOfTheFourCornersAtTheCheesesHeightAimedAtTheCheese) {
    loadRats();
    std::vector<bool> seen(4, false);
    // The corner varies from rat to rat. With equal chances, 24 draws miss a given corner with
    // probability 0.75^24, about 0.1 percent, so all four are expected to turn up.
    for (int i = 0; i < 24; ++i) {
        RataScript& r = newRat();
        const Vec3 p = r.gameObject().transform().position();
        bool corner = false;
        for (std::size_t k = 0; k < 4; ++k)
            if (flatDistance(p, kCorners[k]) < 1e-4f) corner = true, seen[k] = true;
        EXPECT_TRUE(corner) << p.x << " " << p.z;
        EXPECT_FLOAT_EQ(p.y, 0.2f);
        EXPECT_EQ(r.Target.get(), &cheese().transform());
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST_F(RataTest, ItRunsStraightTurningToFaceTheWayThenCirclesAtTheDistance) {
    loadRats({.points = {}}); // no manager rats in the way
    const Vec3 goal{0, 0.5f, 0};
    RataScript& r = ratAt({8, 0, 0}, goal);
    engine::Transform& t = r.gameObject().transform();
    stepSeconds(1);
    // 3 units a second, along the floor at its own height, facing the cheese by now.
    EXPECT_NEAR(t.position().x, 5, 0.06f);
    EXPECT_FLOAT_EQ(t.position().y, 0);
    EXPECT_FLOAT_EQ(t.position().z, 0);
    EXPECT_LT(t.forward().x, -0.99f);

    // From x = 5 the remaining 4 units to the circle take about 1.33 seconds, so two seconds leave
    // the rat circling. It may enter the circle by up to one frame's travel, 3 * dt, which sets
    // the lower bound.
    stepSeconds(2);
    float radius = flatDistance(t.position(), goal);
    EXPECT_LE(radius, 1.f);
    EXPECT_GE(radius, 1.f - 3.f * dt - 1e-4f);
    // Circling: the radius holds, 45 degrees a second, facing along the circle.
    const float held = radius;
    float before = std::atan2(t.position().z, t.position().x);
    for (int i = 0; i < 60; ++i) {
        stepFrame();
        const float angle = std::atan2(t.position().z, t.position().x);
        // atan2 jumps at 180 degrees, so the difference is wrapped: from 179.5 to -179.75 it is
        // -359.25, which becomes 0.75, one frame's turn at 60 frames a second. The absolute value
        // below accepts either sense.
        const float step = std::remainder(angle - before, 2 * engine::kPi) * engine::kRad2Deg;
        before = angle;
        ASSERT_NEAR(std::abs(step), 45 * dt, 1e-3f);
        ASSERT_NEAR(flatDistance(t.position(), goal), held, 1e-4f);
        ASSERT_FLOAT_EQ(t.position().y, 0);
    }
    // Facing along the circle means a right angle to the radius, so a dot product of 0; 0.1 allows
    // about 6 degrees.
    const Vec3 radial = (t.position() - Vec3{goal.x, 0, goal.z}).normalized();
    EXPECT_LT(std::abs(Vec3::dot(t.forward(), radial)), 0.1f);
}

TEST_F(RataTest, ARatBesideTheCheeseCirclesAtOnceAndTheSenseIsDrawnAgainAtItsTimes) {
    loadRats({.points = {}});
    RataScript& r = ratAt({0.5f, 0, 0}, {0, 0, 0});
    // Equal limits leave the interval a single value, so the 600 frames below, at 60 a second,
    // hold about 20 draws.
    r.tiempoMinimoCambio = r.tiempoMaximoCambio = 0.5f; // a draw every half second
    engine::Transform& t = r.gameObject().transform();
    stepFrame();
    EXPECT_NEAR(flatDistance(t.position(), {}), 0.5f, 1e-4f);

    // The sense only changes at a draw, and over 20 draws both senses come up.
    std::vector<int> senses;
    float before = std::atan2(t.position().z, t.position().x);
    int run = 0, shortestRun = 1000, changes = 0, last = 0;
    for (int i = 0; i < 600; ++i) {
        stepFrame();
        const float angle = std::atan2(t.position().z, t.position().x);
        const int sense = std::remainder(angle - before, 2 * engine::kPi) > 0 ? 1 : -1;
        before = angle;
        // last is 0 on the first pass, when there is no earlier sense to compare. The run under
        // way when the loop ends is cut short, so it is left out of shortestRun.
        if (last != 0 && sense != last) {
            ++changes;
            shortestRun = std::min(shortestRun, run);
            run = 0;
        }
        ++run;
        last = sense;
    }
    // Without a change shortestRun would keep its 1000, and the next check would pass without
    // testing anything.
    EXPECT_GT(changes, 0);
    EXPECT_GE(shortestRun, 29); // half a second, give or take the frame of the draw
}

TEST_F(RataTest, AShotRatPaysOnceStopsAndGoesTwoAndAHalfSecondsLater) {
    loadRats();
    RataScript& r = newRat();
    GameObject& o = r.gameObject();
    stepSeconds(0.5f);
    const int coins = GameManager::Monedas;
    const Vec3 where = o.transform().position();
    const engine::Quat facing = o.transform().rotation();
    // Two hits of one physics step, before the tag is read again: one payment.
    r.QuitaSalud(3);
    r.QuitaSalud(3);
    EXPECT_EQ(GameManager::Monedas, coins + 15);
    EXPECT_EQ(manager().RatasDestruidas, 1);
    EXPECT_TRUE(o.compareTag("Untagged"));
    EXPECT_TRUE(canvas().SumaMonedasText->gameObject().activeSelf());
    EXPECT_EQ(text(canvas().SumaMonedasText), "+ 15");
    EXPECT_FALSE(object("CuerpoRata").activeSelf());
    EXPECT_TRUE(object("ParticulasRata").activeSelf());

    // The pose was taken before the shots, so these checks would catch a dead rat that still moves
    // or turns.
    expectGoneTwoAndAHalfSecondsLater(o, "ParticulasRata", [&] {
        EXPECT_EQ(o.transform().position(), where);
        EXPECT_EQ(o.transform().rotation(), facing);
    });
    EXPECT_EQ(plays("SonidoPuntos"), 1);
    EXPECT_EQ(GameManager::Monedas, coins + 15);
    EXPECT_EQ(r.runningRoutineCount(), 0);
    EXPECT_FALSE(o.isDestroyed()); // switched off, not removed
}

TEST_F(RataTest, TheCheeseGoesAtTheDeathThatBringsTheCountToThree) {
    struct Case {
        int startCount, deathsToRemove;
    };
    // Starting from 2, the first death makes 3 and removes the cheese; the next two take the count
    // to 5 and the cheese stays off.
    for (const Case c : {Case{0, 3}, Case{2, 1}}) {
        SCOPED_TRACE(c.startCount);
        loadRats({.ratasDestruidas = c.startCount});
        for (int death = 1; death <= 3; ++death) {
            newRat().QuitaSalud(1);
            EXPECT_EQ(cheese().activeSelf(), death < c.deathsToRemove) << death;
        }
        EXPECT_EQ(manager().RatasDestruidas, c.startCount + 3);
    }
}

TEST_F(RataTest, AManagerWithoutCheesePointsOrTemplatesSaysSoOnceAndMakesNothing) {
    struct Case {
        const char* what;
        RatScene scene;
    };
    const Case cases[] = {{"no cheese points", {.points = {}}},
                          {"no rat template", {.ratTemplate = false}},
                          {"no cheese template", {.cheeseTemplate = false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        loadRats(c.scene);
        // Sixty seconds run past all three spawn times, so an error repeated at each of them would
        // raise the count above 1.
        stepSeconds(60);
        EXPECT_EQ(errorsOf("RataManagerScript"), 1);
        EXPECT_TRUE(active("Queso").empty());
        EXPECT_TRUE(active("Rata").empty());
    }
}

} // namespace
