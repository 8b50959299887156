// The enemies' bodies and the client's figures as they are seen: their poses measured by the box
// of what they draw, the whole body flashing and vanishing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/Renderer.h"
#include "tests/Assets/Enemy/JobFixture.h"
#include "tests/Assets/Persona/ClientFixture.h"

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vec3;

float height(const Bounds& b) {
    return b.max.y - b.min.y;
}

Bounds drawn(const GameObject& o) {
    std::optional<Bounds> b = engine::renderedBounds(o);
    EXPECT_TRUE(b.has_value()) << o.name() << " draws nothing";
    return b.value_or(Bounds{});
}

// Every shape the figure draws is tinted red: the flash takes the whole body.
void expectAllRed(const GameObject& o) {
    std::vector<engine::PlacedShape> shapes;
    for (const engine::Renderer* r : o.getComponentsInChildren<engine::Renderer>())
        r->placeShapes(shapes);
    ASSERT_GT(shapes.size(), 5u);
    for (const engine::PlacedShape& s : shapes) {
        EXPECT_EQ(s.color.g, 0);
        EXPECT_EQ(s.color.b, 0);
    }
}

class EnemyPosesTest : public jobtest::JobTest {};

TEST_F(EnemyPosesTest, EachKindWalksStrikesFallsAndVanishesWhole) {
    loadJob();
    for (const char* name : {"Orco1", "PoliHombre1", "PoliMujer2", "Zombie1"}) {
        SCOPED_TRACE(name);
        GameObject& o = object(name);
        auto& agent = *o.getComponent<engine::NavMeshAgent>();
        auto& animator = *o.getComponent<engine::Animator>();
        o.transform().setPosition({0, 0, 12});
        o.setActive(true);
        agent.setSpeed(0);
        stepFrame();

        // Standing: upright on the floor, as tall as its collider.
        const Bounds standing = drawn(o);
        EXPECT_NEAR(standing.min.y, 0, 0.05f);
        EXPECT_GT(height(standing), 1.75f);
        EXPECT_LT(height(standing), 2.0f);
        // Held still, a walker keeps its pose: its steps go with the ground it covers.
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(drawn(o).max.z - drawn(o).min.z, standing.max.z - standing.min.z);

        // Walking (towards the client, along z): the legs and arms swing, the feet stay down.
        agent.setSpeed(2);
        float shortest = 100, longest = 0;
        for (int i = 0; i < 90; ++i) {
            stepFrame();
            const Bounds b = drawn(o);
            shortest = std::min(shortest, b.max.z - b.min.z);
            longest = std::max(longest, b.max.z - b.min.z);
            EXPECT_NEAR(b.min.y, 0, 0.1f);
        }
        EXPECT_GT(longest - shortest, 0.15f);

        // Attacking: both arms go up over the head and come down, once a hit's time.
        agent.setSpeed(0);
        animator.setBool("Attack", true);
        float tallest = 0;
        for (int i = 0; i < 72; ++i) {
            stepFrame();
            tallest = std::max(tallest, drawn(o).max.y);
        }
        EXPECT_GT(tallest, standing.max.y + 0.1f);

        // Dying: down within a second, then still until it vanishes whole at 2.4 s.
        kill(o);
        stepSeconds(1.1f);
        const Bounds fallen = drawn(o);
        EXPECT_LT(fallen.max.y, 0.5f * height(standing));
        EXPECT_GT(fallen.min.y, -0.05f); // on the floor, not in it
        stepSeconds(1.2f);
        EXPECT_FLOAT_EQ(drawn(o).max.y, fallen.max.y);
        stepSeconds(0.1f); // 2.4 s
        EXPECT_FALSE(engine::renderedBounds(o).has_value());
        stepSeconds(0.2f); // parked
        EXPECT_FALSE(o.activeSelf());

        // Placed again: upright from its first frame.
        o.setActive(true);
        agent.setSpeed(0);
        stepFrame();
        EXPECT_NEAR(height(drawn(o)), height(standing), 0.01f);
        o.setActive(false);
    }
}

TEST_F(EnemyPosesTest, AHitFlashesTheWholeBodyAndOnlyIt) {
    loadJob();
    GameObject& o = object("PoliMujer4");
    o.setActive(true);
    stepFrame();
    enemy("PoliMujer4").QuitaSalud(1);
    expectAllRed(o);
    object("Orco3").setActive(true);
    stepFrame();
    for (const engine::Renderer* r : object("Orco3").getComponentsInChildren<engine::Renderer>())
        EXPECT_EQ(r->color(), engine::Color::white());
}

class ClientPosesTest : public clienttest::ClientTest {};

TEST_F(ClientPosesTest, TheClientDucksStandsAgainAndFalls) {
    loadClientScene();
    const Bounds standing = drawn(figure());
    EXPECT_NEAR(standing.min.y, 0, 0.05f);
    EXPECT_GT(height(standing), 1.7f);

    // An enemy comes near: down to at most three quarters of its height.
    GameObject& enemy = walker("Enemigo", "Enemy", clientAt(2));
    stepSeconds(0.3f);
    const Bounds ducked = drawn(figure());
    EXPECT_LE(height(ducked), 0.75f * height(standing));
    EXPECT_NEAR(ducked.min.y, 0, 0.05f);

    // It dies there: up again once the stand-up has played.
    enemy.setTag("Untagged");
    stepSeconds(0.1f);
    enemy.setActive(false);
    stepSeconds(0.5f + 0.6f);
    EXPECT_NEAR(height(drawn(figure())), height(standing), 0.02f);

    // Its death, ducked again by the next enemy: on its back within about a second, and still.
    walker("Enemigo2", "Enemy", clientAt(-2));
    stepSeconds(0.3f);
    EXPECT_LE(height(drawn(figure())), 0.75f * height(standing));
    figure().getComponent<engine::Animator>()->setTrigger("Death");
    stepSeconds(1.2f);
    const Bounds fallen = drawn(figure());
    EXPECT_LT(fallen.max.y, 0.5f * height(standing));
    EXPECT_GT(fallen.min.y, -0.05f);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(drawn(figure()).max.y, fallen.max.y);
}

TEST_F(ClientPosesTest, AHitFlashesTheWholeFigure) {
    loadClientScene();
    persona().QuitaSaludPersona();
    stepSeconds(0.52f);
    expectAllRed(figure());
}

} // namespace
