// The client's figure is solid to the player: walked into from any side, standing or ducked, it
// stops the player short of itself, so the camera never gets inside it; the enemies still walk up
// to its hit box and hurt it, and shots still pass through it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Enemy/EnemySpawner.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Renderer.h"
#include "Persona/ClientesManager.h"
#include "Persona/PersonaScript.h"
#include "Scenes/GameLayers.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class ClientBodyTest : public gamecore::GameCoreTest {
protected:
    void SetUp() override {
        scenes::registerLevelScenes(world());
        world().loadScene("Nivel1");
        stepFrame();
        stepSeconds(0.5f);
    }
    GameObject& figure() {
        ClientesManager& m = *ClientesManager::clientesManager;
        return *world().find("Persona" + std::to_string(m.NumeroCliente));
    }
    Vec3 client() { return world().find("Clientes")->transform().position(); }
    bool inside(Vec3 p, const engine::Bounds& b) {
        return p.x > b.min.x && p.x < b.max.x && p.y > b.min.y && p.y < b.max.y && p.z > b.min.z &&
               p.z < b.max.z;
    }
};

TEST_F(ClientBodyTest, WalkedIntoFromAnySideStandingOrDuckedItStopsThePlayerOutsideTheFigure) {
    struct Case {
        float fromDegrees; // where the player comes from, about the client
        bool ducked;
    };
    const Case cases[] = {{0, false},  {90, false}, {180, false}, {270, false},
                          {45, false}, {0, true},   {200, true}};
    GameObject& player = *world().find("Player");
    auto& input = world().service<engine::InputActions>();
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.fromDegrees) + (c.ducked ? " ducked" : " standing"));
        if (c.ducked)
            ClientesManager::clientesManager->SeAgacha();
        else
            ClientesManager::clientesManager->SeLevanta();
        const float a = c.fromDegrees * engine::kDeg2Rad;
        const Vec3 away{std::sin(a), 0, std::cos(a)};
        player.transform().setPosition(client() + away * 3.f);
        player.transform().setRotation(engine::Quat::angleAxis(c.fromDegrees + 180.f, Vec3::up()));
        input.setMove({0, 1});
        // Walking on into it for a second and a half; the camera stays out of the figure all along.
        for (int f = 0; f < 90; ++f) {
            stepFrame();
            const auto drawn = engine::renderedBounds(figure());
            ASSERT_TRUE(drawn);
            ASSERT_FALSE(inside(world().find("mainCamera")->transform().position(), *drawn)) << "frame " << f;
        }
        input.setMove({0, 0});
        stepFrame();

        // Held on its own side, against the body: a body's and a player's width from the middle.
        const float held = Vec3::dot(player.transform().position() - client(), away);
        EXPECT_GT(held, 0.8f);
        EXPECT_LT(held, 1.f);
    }
}

TEST_F(ClientBodyTest, TheEnemiesStillReachItsHitBoxAndShotsPassThroughIt) {
    // A shot's ray through the figure's middle meets nothing of the client.
    const Vec3 from = client() + Vec3{0, 1.2f, -5};
    engine::RaycastHit hit;
    if (engine::Physics::raycast(from, Vec3::forward(), hit, 10.f, scenes::kShotMask)) {
        for (const GameObject* o = &hit.collider->gameObject(); o; o = o->parent())
            EXPECT_NE(o->name(), "Clientes") << hit.collider->gameObject().name();
    }

    PersonaScript& persona = *figure().getComponent<PersonaScript>();
    EnemySpawner::enemySpawner->SpawnEnemy();
    for (int s = 0; s < 40 && persona.Salud >= 100.f; ++s)
        stepSeconds(1);
    EXPECT_LT(persona.Salud, 100.f) << "no enemy got to the client's hit box";
}

} // namespace
