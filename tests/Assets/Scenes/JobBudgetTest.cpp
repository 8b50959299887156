// What a level's first job asks of a new player's pistol: the shots that the health of the job's
// placements takes, per enemy kind and level, against the rounds the pistol starts with. Normal
// leaves over a third of them (a player who misses one shot in three still wins); Difícil takes
// more than there are, so it calls for upgrades or the rifles. A level started without the
// menu's choice plays as Normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Enemy/EnemyControllerScript.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/World.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponRanged.h"
#include "Persona/ClientesManager.h"
#include "Persona/PersonaScript.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;

// A kind's bodies as the spawner's row names them; the zombie row's fourth slot is its first body.
struct Kind {
    const char* name;
    std::vector<engine::Ref<GameObject> EnemySpawner::*> bodies;
};
const Kind kKinds[] = {
    {"orcos", {&EnemySpawner::Orco1, &EnemySpawner::Orco2, &EnemySpawner::Orco3, &EnemySpawner::Orco4}},
    {"policias",
     {&EnemySpawner::PoliHombre1, &EnemySpawner::PoliMujer2, &EnemySpawner::PoliHombre3,
      &EnemySpawner::PoliMujer4}},
    {"zombis", {&EnemySpawner::Zombie1, &EnemySpawner::Zombie2, &EnemySpawner::Zombie3}},
};

struct Body {
    float health; // of its first placement
    float step;   // added at every reuse
};

struct Pistol {
    float damage;
    int rounds; // the loaded magazine and the reserve
};

// The shots that `placements` take when the spawner shares them out over the bodies as evenly as
// it can (it refills whichever slot is free): the placements left over go to the toughest bodies
// when `toughestFirst`, else to the weakest, so the figure bounds the even shares from above or
// from below. A body's n-th placement has its first health plus n steps, and takes whole shots.
int shots(std::vector<Body> bodies, int placements, float damage, bool toughestFirst) {
    std::sort(bodies.begin(), bodies.end(), [&](const Body& a, const Body& b) {
        return toughestFirst ? a.health > b.health : a.health < b.health;
    });
    const int n = static_cast<int>(bodies.size());
    int total = 0;
    for (int i = 0; i < n; ++i) {
        const int mine = placements / n + (i < placements % n ? 1 : 0);
        float health = bodies[static_cast<std::size_t>(i)].health;
        for (int k = 0; k < mine; ++k, health += bodies[static_cast<std::size_t>(i)].step)
            total += static_cast<int>(std::ceil(health / damage));
    }
    return total;
}

class JobBudgetTest : public gamecore::GameCoreTest, public ::testing::WithParamInterface<int> {
protected:
    JobBudgetTest() { WeaponManager::weaponManager.reset(); }
    ~JobBudgetTest() override { WeaponManager::weaponManager.reset(); }

    // Level `GetParam()` as a first start of it after the menu's choice `difficulty` (0: none).
    EnemySpawner& load(int difficulty) {
        endRun();
        EnemySpawner::NumeroDeDificultad = difficulty;
        scenes::registerLevelScenes(world());
        world().loadScene("Nivel" + std::to_string(GetParam()));
        stepFrame();
        EnemySpawner* spawner = EnemySpawner::enemySpawner.get();
        if (!spawner) throw std::runtime_error("no spawner");
        return *spawner;
    }

    // Each body of the kind with the step its start takes from the difficulty: it is placed once
    // for that, and parked again.
    std::vector<Body> bodiesOf(EnemySpawner& spawner, const Kind& kind) {
        std::vector<Body> out;
        for (auto field : kind.bodies) {
            GameObject* o = (spawner.*field).get();
            auto* enemy = o ? o->getComponent<EnemyControllerScript>() : nullptr;
            if (!enemy) {
                ADD_FAILURE() << kind.name << ": a body without its enemy";
                continue;
            }
            const float health = enemy->Salud;
            o->setActive(true);
            stepFrame();
            out.push_back({health, enemy->SaludMultiplicadorDeDificultad});
            o->setActive(false);
        }
        return out;
    }

    Pistol pistol() {
        WeaponManager* weapons = WeaponManager::weaponManager.get();
        GameObject* o = weapons ? weapons->Pistola.get() : nullptr;
        auto* gun = o ? o->getComponent<WeaponRanged>() : nullptr;
        if (!gun) throw std::runtime_error("no pistol");
        return {gun->damage, gun->currentBullets + gun->maxAmmo};
    }
};

TEST_P(JobBudgetTest, NormalLeavesOverAThirdOfThePistolsRoundsAndDificilTakesMoreThanItHas) {
    struct Difficulty {
        int number;
        const char* name;
    };
    for (const Difficulty d : {Difficulty{1, "Normal"}, Difficulty{2, "Difícil"}}) {
        EnemySpawner& spawner = load(d.number);
        const Pistol gun = pistol();
        ASSERT_GT(gun.rounds, 0);
        for (const Kind& kind : kKinds) {
            const std::vector<Body> bodies = bodiesOf(spawner, kind);
            SCOPED_TRACE(std::string("Nivel") + std::to_string(GetParam()) + ", " + kind.name + ", " +
                         d.name);
            if (d.number == 1) {
                const int most = shots(bodies, spawner.Cantidad, gun.damage, true);
                EXPECT_LE(most, 0.65 * gun.rounds) << most << " of " << gun.rounds << " rounds";
            } else {
                const int least = shots(bodies, spawner.Cantidad, gun.damage, false);
                EXPECT_GT(least, gun.rounds) << least << " of " << gun.rounds << " rounds";
            }
        }
    }
}

TEST_P(JobBudgetTest, ALevelStartedDirectlyPlaysAsNormal) {
    EnemySpawner& normal = load(1);
    const std::vector<Body> normalBodies = bodiesOf(normal, kKinds[0]);
    const int normalSize = normal.Cantidad, normalPay = normal.DineroParaGanarPorCompletarTrabajo;
    PersonaScript* client = world().findIncludingInactive("Persona0")->getComponent<PersonaScript>();
    world().findIncludingInactive("Persona0")->setActive(true);
    stepFrame();
    const float normalLoss = client->PorcentajeDeSaludQueSeResta;

    EnemySpawner& direct = load(0);
    EXPECT_FALSE(direct.DificultadNormal);
    EXPECT_EQ(direct.Cantidad, normalSize);
    EXPECT_EQ(direct.DineroParaGanarPorCompletarTrabajo, normalPay);
    for (const Kind& kind : kKinds)
        for (const Body& b : bodiesOf(direct, kind))
            EXPECT_EQ(b.step, normalBodies.front().step) << kind.name;
    client = world().findIncludingInactive("Persona0")->getComponent<PersonaScript>();
    world().findIncludingInactive("Persona0")->setActive(true);
    stepFrame();
    EXPECT_EQ(client->PorcentajeDeSaludQueSeResta, normalLoss);
    EXPECT_GT(client->PorcentajeDeSaludQueSeResta, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, JobBudgetTest, ::testing::Range(1, 7),
                         [](const auto& level) { return "Nivel" + std::to_string(level.param); });

} // namespace
