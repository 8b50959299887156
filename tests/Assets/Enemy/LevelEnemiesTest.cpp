/*
 * Loads each of the six levels through its real scene builder and checks that its enemies are set
 * up and can reach the client. Both tests reload inside one world: a load, a frame, and only then
 * is the static spawner handle read, so it refers to the level just built. The first test examines
 * the parked bodies and the navigation paths without moving anything; the second spawns enemies
 * and lets simulated time run until they arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "Enemy/EnemyControllerScript.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class LevelEnemiesTest : public gamecore::GameCoreTest {
protected:
    void loadRealLevel(int level) {
        const std::string name = "Nivel" + std::to_string(level);
        // The builder copies the level number, so it does not depend on this call's variable when
        // the world runs it.
        world().registerScene(name, level, [level](engine::World& w) { scenes::buildLevelScene(w, level); });
        world().loadScene(name);
        stepFrame();
    }
};

TEST_F(LevelEnemiesTest, EveryLevelHasElevenParkedBodiesAndSpawnPointsWithAWayToTheClient) {
    const char* bodies[] = {"Orco1",       "Orco2",      "Orco3",   "Orco4",   "PoliHombre1", "PoliMujer2",
                            "PoliHombre3", "PoliMujer4", "Zombie1", "Zombie2", "Zombie3"};
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        loadRealLevel(level);
        EnemySpawner& spawner = *EnemySpawner::enemySpawner;
        // Parallel to bodies: entry i here must be the field for the name at i there, or the name
        // check fails.
        const engine::Ref<GameObject>* fields[] = {
            &spawner.Orco1,       &spawner.Orco2,      &spawner.Orco3,       &spawner.Orco4,
            &spawner.PoliHombre1, &spawner.PoliMujer2, &spawner.PoliHombre3, &spawner.PoliMujer4,
            &spawner.Zombie1,     &spawner.Zombie2,    &spawner.Zombie3};
        for (int i = 0; i < 11; ++i) {
            GameObject* o = fields[i]->get();
            ASSERT_TRUE(o) << bodies[i];
            EXPECT_EQ(o->name(), bodies[i]);
            EXPECT_FALSE(o->activeSelf());
            EXPECT_TRUE(o->compareTag("Enemy"));
            EXPECT_EQ(o->getComponentsInChildren<engine::Collider>(true).size(), 1u) << bodies[i];
            EXPECT_TRUE(o->getComponent<EnemyControllerScript>());
        }
        const GameObject* clientes = world().find("Clientes");
        ASSERT_TRUE(clientes);
        const Vec3 client = clientes->transform().position();
        ASSERT_GE(spawner.PuntoDeSpawn.size(), 4u);
        auto& nav = world().service<engine::NavMesh>();
        for (const auto& point : spawner.PuntoDeSpawn) {
            const Vec3 from = point->position();
            const std::vector<Vec3> path = nav.calculatePath(from, client);
            ASSERT_FALSE(path.empty()) << from.x << "," << from.z;
            // A path that is not empty may still stop short, so its last point has to lie within
            // 1.5 units of the client.
            EXPECT_LT((path.back() - client).length(), 1.5f) << from.x << "," << from.z;
            EXPECT_GT((from - client).length(), 8) << "too close to the client";
        }
    }
}

TEST_F(LevelEnemiesTest, ThePlacedEnemiesWalkToTheClientInEveryLevel) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        loadRealLevel(level);
        EnemySpawner& spawner = *EnemySpawner::enemySpawner;
        spawner.SpawnEnemy();
        const Vec3 client = world().find("Clientes")->transform().position();
        stepSeconds(45); // the long docks take the slow zombies that long
        for (int i = 0; i < 4; ++i) {
            GameObject* o = spawner.slot(i);
            ASSERT_TRUE(o->activeSelf()) << o->name();
            Vec3 d = o->transform().position() - client;
            // Height is dropped, so only the distance along the ground counts.
            d.y = 0;
            // The first stop where they touch the client's hit box; the rest queue behind them,
            // a body's width apart.
            EXPECT_LT(d.length(), 3.5f) << o->name();
        }
    }
}

} // namespace
