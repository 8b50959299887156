/*
 * Checks the spawner over whole jobs: what the difficulty number sets, which bodies fill its four
 * slots, where and when they come out, and what a kill does to the counters, the save file and the
 * canvas. The tests set static values and the save first and then call loadJob(), after which they
 * start the job with SpawnEnemy() or switch single bodies on by hand. playJob() steps the frames
 * and kills the bodies it gets from slots(). Two counters run down on the way: EnemigosTotales as
 * bodies are placed, EnemigosRestantes as they are killed. Static values outlive a scene load, so
 * newRun() stands between cases that must not affect each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "GameManager.h"
#include "tests/Assets/Enemy/JobFixture.h"

namespace {

using jobtest::JobScene;
using Datos = CargarYGuardar::DatosAGuardar;

class EnemySpawnerTest : public jobtest::JobTest {
protected:
    // The record as the save file holds it when the run starts.
    void saveRecord(int record) {
        // Changes the record alone and leaves the rest as current() gives it. Call it before
        // loadJob(), since the job takes the record up from the save.
        Datos d = current();
        d.HordaRecord = record;
        writeSave(d.toJson());
    }
    int savedRecord() {
        std::string error;
        auto d = Datos::fromJson(readSave(), error);
        EXPECT_TRUE(d) << error;
        // No expected record is negative, so a save that can't be read also fails the caller's own
        // comparison.
        return d ? d->HordaRecord : -1;
    }
    // Runs the job for `seconds`, killing every enemy that has walked for `walk` seconds, and
    // reports the most bodies out at once.
    int playJob(float seconds, float walk = 0.5f) {
        int most = 0;
        std::map<engine::GameObject*, float> outFor;
        for (float t = 0; t < seconds; t += dt) {
            stepFrame();
            // Dying bodies count too, as they stay active until they are parked.
            most = std::max(most, bodiesOut());
            for (engine::GameObject* o : slots()) {
                if (!o->activeInHierarchy() || !o->compareTag("Enemy")) {
                    // A dead or parked body loses its time, so that it starts from zero when it is
                    // placed again.
                    outFor.erase(o);
                    continue;
                }
                // A new key starts at 0, so with `walk` 0 a body is killed in the first frame it
                // is seen out.
                if ((outFor[o] += dt) >= walk) kill(*o);
            }
        }
        return most;
    }
    // Lists each body once and skips empty slots. A zombie level holds Zombie1 in two slots;
    // listed twice, it would gain two frames of walking time in one.
    std::vector<engine::GameObject*> slots() {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject* o = spawner().slot(i);
                o && std::find(out.begin(), out.end(), o) == out.end())
                out.push_back(o);
        return out;
    }
};

TEST_F(EnemySpawnerTest, DifficultyNumberSetsOneFlagPaySizeAndTheEnemiesHealthStep) {
    struct Case {
        int number;
        int flag; // index in normal, hard, very hard, extreme, endless; -1 none
        int pay, size;
        float step;
    };
    // Without a flag the scene's pay, size and step stay, which are Normal's.
    const Case cases[] = {{1, 0, 200, 20, 1.5f},  {2, 1, 250, 25, 2},     {3, 2, 300, 30, 2.5f},
                          {4, 3, 350, 35, 3},     {5, 4, 0, 5000, 2},     {0, -1, 200, 20, 1.5f},
                          {6, -1, 200, 20, 1.5f}, {-1, -1, 200, 20, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        newRun();
        EnemySpawner::NumeroDeDificultad = c.number;
        // With 0 the fixture leaves Cantidad alone, so the size checked below comes from the scene
        // or from the difficulty.
        loadJob({.cantidad = 0});
        EnemySpawner& s = spawner();
        const bool flags[] = {s.DificultadNormal, s.DificultadDificil, s.DificultadMuyDificil,
                              s.DificultadExtremo, s.DificultadInfinita};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(flags[i], i == c.flag) << i;
        EXPECT_EQ(s.DineroParaGanarPorCompletarTrabajo, c.pay);
        EXPECT_EQ(s.Cantidad, c.size);
        EXPECT_EQ(s.EnemigosTotales, c.size);
        EXPECT_EQ(s.EnemigosRestantes, c.size);
        EXPECT_EQ(text(canvas().EnemigosRestantesText), "Enemigos Restantes: " + std::to_string(c.size));
        // The step is read from a body that has started, because the difficulty has to reach the
        // enemy and not just the spawner.
        object("Orco1").setActive(true);
        stepFrame();
        EXPECT_FLOAT_EQ(enemy("Orco1").SaludMultiplicadorDeDificultad, c.step);
    }
}

TEST_F(EnemySpawnerTest, FlagsSetInTheSceneStayAndTheLaterFlagDecides) {
    struct Case {
        bool EnemySpawner::*sceneFlag;
        int number;
        int pay, size;
    };
    // The later flag in the order normal, hard, very hard, extreme, endless decides, whether the
    // scene or the number set it: extreme with number 1 and normal with number 4 both give 350 and
    // 35. Number 0 sets no flag, so the scene's hard one gives 250 and 25.
    const Case cases[] = {{&EnemySpawner::DificultadExtremo, 1, 350, 35},
                          {&EnemySpawner::DificultadNormal, 4, 350, 35},
                          {&EnemySpawner::DificultadInfinita, 2, 0, 5000},
                          {&EnemySpawner::DificultadDificil, 0, 250, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        newRun();
        EnemySpawner::NumeroDeDificultad = c.number;
        // `tune` runs while the scene is being built, so the flag is in place before the first
        // frame. The load happens inside this call, while `c` is still alive.
        loadJob({.cantidad = 0, .tune = [&](EnemySpawner& s) { s.*c.sceneFlag = true; }});
        EXPECT_TRUE(spawner().*c.sceneFlag);
        EXPECT_EQ(spawner().DineroParaGanarPorCompletarTrabajo, c.pay);
        EXPECT_EQ(spawner().Cantidad, c.size);
    }
}

TEST_F(EnemySpawnerTest, LevelStartsRotateOrcsPoliceZombiesAndTheMenuLeavesTheRotation) {
    // Three zombies have to fill four slots, so the last one repeats Zombie1. The fourth row
    // checks the wrap from zombies back to orcs.
    const char* expected[][4] = {{"Orco1", "Orco2", "Orco3", "Orco4"},
                                 {"PoliHombre1", "PoliMujer2", "PoliHombre3", "PoliMujer4"},
                                 {"Zombie1", "Zombie2", "Zombie3", "Zombie1"},
                                 {"Orco1", "Orco2", "Orco3", "Orco4"}};
    for (const auto& row : expected) {
        loadJob({.menu = true});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(spawner().slot(i), nullptr);
        EXPECT_EQ(text(canvas().EnemigosRestantesText), "Enemigos Restantes: 4");
        // Read between the menu load and the level load, so that the comparison sees the level's
        // move alone.
        const int before = EnemySpawner::TipoDeEnemigo;
        loadJob(); // a restart of the same level moves it too
        EXPECT_NE(EnemySpawner::TipoDeEnemigo, before);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(spawner().slot(i)->name(), row[i]) << i;
    }
    // The last round ended with orcs, so without newRun() this level would bring the police.
    newRun();
    loadJob();
    EXPECT_EQ(spawner().slot(0)->name(), "Orco1");
}

// A kind outside the three fills no slot: one past them starts the rotation again, one below
// stays where it is.
TEST_F(EnemySpawnerTest, AKindOutsideTheRotationFillsNoSlot) {
    // Kinds 1 to 3 are the valid ones. The first pair names its type, and the other braces are
    // converted to it.
    for (auto [kind, after] : {std::pair{4, 1}, {7, 1}, {0, 0}, {-2, -2}}) {
        SCOPED_TRACE(kind);
        EnemySpawner::TipoDeEnemigo = kind;
        loadJob();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(spawner().slot(i), nullptr) << i;
        EXPECT_EQ(EnemySpawner::TipoDeEnemigo, after);
    }
}

TEST_F(EnemySpawnerTest, EndlessModeShowsPointsRecordAndTableInTheMenuToo) {
    for (bool menu : {true, false}) {
        SCOPED_TRACE(menu);
        EnemySpawner::NumeroDeDificultad = 5;
        // The kill count and the record have to be set before the load, which writes them into the
        // labels.
        EnemySpawner::NumeroDeMuertes = 3;
        saveRecord(12);
        loadJob({.menu = menu});
        EXPECT_TRUE(canvas().HordaActualText->gameObject().activeSelf());
        EXPECT_EQ(text(canvas().HordaActualText), "Puntos: 3");
        EXPECT_TRUE(canvas().HordaRecordText->gameObject().activeSelf());
        EXPECT_EQ(text(canvas().HordaRecordText), "Record: 12");
        EXPECT_TRUE(canvas().BotonTablaRecords->activeSelf());
        // The remaining count is hidden through its colour, so the test looks at that and not at
        // activeSelf().
        EXPECT_EQ(canvas().EnemigosRestantesText->color(), engine::Color::clear());
    }
    EnemySpawner::NumeroDeDificultad = 1;
    loadJob();
    EXPECT_FALSE(canvas().HordaActualText->gameObject().activeSelf());
    EXPECT_FALSE(canvas().BotonTablaRecords->activeSelf());
    EXPECT_NE(canvas().EnemigosRestantesText->color(), engine::Color::clear());
}

TEST_F(EnemySpawnerTest, ZombieLevelsPutThreeOutAtMostOtherLevelsFour) {
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        EnemySpawner::TipoDeEnemigo = kind;
        loadJob({.cantidad = 12});
        spawner().SpawnEnemy();
        // A body walks for 3.5 s and then takes about 2.5 s to die, long enough for the other
        // slots to fill meanwhile. Zombies stop at 3 because two of their slots hold the same
        // body.
        EXPECT_EQ(playJob(60, 3.5f), kind == 3 ? 3 : 4);
        EXPECT_EQ(spawner().EnemigosTotales, 0);
        EXPECT_EQ(spawner().EnemigosRestantes, 0);
    }
}

TEST_F(EnemySpawnerTest, PlacedBodiesStandAtASpawnPointAndADyingBodyKeepsItsSlot) {
    loadJob({.spawnPoints = {{0, 0, 12}, {-10, 0, -8}, {10, 0, -8}}, .cantidad = 8});
    spawner().SpawnEnemy();
    std::map<engine::GameObject*, bool> wasOut;
    engine::GameObject* dying = nullptr;
    engine::Vec3 diedAt{};
    float sinceDeath = 0;
    for (float t = 0; t < 40; t += dt) {
        stepFrame();
        for (engine::GameObject* o : slots()) {
            const bool out = o->activeInHierarchy();
            // Looks only at the frame in which a body comes out, since it walks away afterwards;
            // the 0.6 leaves room for its first movement.
            if (out && !wasOut[o]) {
                const engine::Vec3 p = o->transform().position();
                const bool atPoint = std::any_of(scene.spawnPoints.begin(), scene.spawnPoints.end(),
                                                 [&](engine::Vec3 s) { return (p - s).length() < 0.6f; });
                EXPECT_TRUE(atPoint) << o->name() << " at " << p.x << "," << p.z;
            }
            wasOut[o] = out;
        }
        if (!dying && bodiesOut() == 4) {
            // All four are out, so the next placement has to wait for a free slot, and the slot of
            // a dying body must not pass for one.
            dying = spawner().slot(1);
            dying->getComponent<EnemyControllerScript>()->QuitaSalud(1000);
            diedAt = dying->transform().position();
        }
        // Once parked, the body may be placed at another point, so the watch ends at 2.5 s. A move
        // within that time would mean that it walked on or was placed again while dying.
        if (dying && dying->activeInHierarchy() && sinceDeath < 2.5f) {
            sinceDeath += dt;
            EXPECT_LT((dying->transform().position() - diedAt).length(), 0.05f) << sinceDeath;
        }
    }
    ASSERT_TRUE(dying);
    // Shows that the body stayed out for its dying time, so that the distance check above really
    // covered it.
    EXPECT_GE(sinceDeath, 2.45f);
}

TEST_F(EnemySpawnerTest, SecondJobStartPlacesFasterButNotMore) {
    // How long a 24-enemy job takes to place, every enemy killed as soon as it is out, with one
    // job start and with two, summed over a few draws of the placement times.
    float placing[2] = {0, 0};
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        for (int starts : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", starts " << starts);
            newRun();
            loadJob({.cantidad = 24});
            // Seeded after the load, so that no draw made while loading shifts the sequence: the
            // run with one start and the run with two begin from the same state.
            engine::Random::seed(seed);
            for (int i = 0; i < starts; ++i)
                spawner().SpawnEnemy();
            int placed = 0, previous = spawner().EnemigosTotales;
            for (float t = 0; t < 120 && spawner().EnemigosRestantes > 0; t += dt) {
                // Steps a single frame. playJob() forgets its walking times on return, which does
                // no harm here because with 0 nothing has to build up.
                playJob(dt, 0);
                EXPECT_GE(spawner().EnemigosTotales, 0);
                // EnemigosTotales drops as bodies are placed, so the drops add up to the number
                // placed. With two starts at work the sum must still be 24, and the counter must
                // not pass below zero.
                placed += previous - spawner().EnemigosTotales;
                // Adds the time once, in the frame that places the last body; from the next frame
                // on `previous` is 0.
                if (spawner().EnemigosTotales == 0 && previous > 0) placing[starts - 1] += t;
                previous = spawner().EnemigosTotales;
            }
            EXPECT_EQ(placed, 24);
            EXPECT_EQ(EnemySpawner::NumeroDeMuertes, 24);
            // Outlasts the 2.5 s or so that the last body needs to die and be parked.
            playJob(3);
            EXPECT_EQ(bodiesOut(), 0);
            EXPECT_EQ(spawner().runningRoutineCount(), 0); // every chain has ended
        }
    // Compares sums over six seeds, so that one lucky or unlucky draw does not decide the result.
    EXPECT_LT(placing[1], placing[0]) << "two starts " << placing[1] << " s, one " << placing[0] << " s";
}

TEST_F(EnemySpawnerTest, WithoutSpawnPointsNothingIsPlacedAndOneLineSaysWhy) {
    loadJob({.spawnPoints = {}});
    spawner().SpawnEnemy();
    spawner().SpawnEnemy();
    stepSeconds(8);
    EXPECT_EQ(bodiesOut(), 0);
    // Still the full 4: a placement that fails must not use up an enemy.
    EXPECT_EQ(spawner().EnemigosTotales, 4);
    EXPECT_EQ(log.count("PuntoDeSpawn"), 1);
}

TEST_F(EnemySpawnerTest, EveryKillCountsAndSavesTheRecordWhenItEqualsOrBeatsIt) {
    struct Case {
        int kills, record;
        int killsAfter[2], recordAfter[2];
    };
    // From 6 kills with record 7, the first kill equals the record and the second raises it to 8.
    // With record 10 neither touches it. The save is read after each kill, because it must not
    // wait for the end of the job.
    const Case cases[] = {{6, 7, {7, 8}, {7, 8}}, {6, 10, {7, 8}, {10, 10}}, {0, 0, {1, 2}, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        newRun();
        EnemySpawner::NumeroDeMuertes = c.kills;
        saveRecord(c.record);
        loadJob();
        const int coins = GameManager::Monedas;
        for (int k = 0; k < 2; ++k) {
            engine::GameObject& body = object(k == 0 ? "Orco1" : "Orco2");
            body.setActive(true);
            stepFrame();
            kill(body);
            EXPECT_EQ(EnemySpawner::NumeroDeMuertes, c.killsAfter[k]);
            EXPECT_EQ(EnemySpawner::NumeroDeMuertesRecord, c.recordAfter[k]);
            EXPECT_EQ(savedRecord(), c.recordAfter[k]);
            EXPECT_EQ(text(canvas().EnemigosRestantesText), "Enemigos Restantes: " + std::to_string(3 - k));
            EXPECT_EQ(text(canvas().HordaActualText), "Puntos: " + std::to_string(c.killsAfter[k]));
            EXPECT_EQ(text(canvas().HordaRecordText), "Record: " + std::to_string(c.recordAfter[k]));
            EXPECT_EQ(GameManager::Monedas, coins + 10 * (k + 1));
        }
    }
}

TEST_F(EnemySpawnerTest, LastKillOpensTheCompletedDialogueAfterOneAndAHalfSecondsWithPayAndPopUp) {
    struct Case {
        int difficulty;
        int pay;
        const char* popUp;
    };
    // Endless mode pays 0 and leaves the pop-up of the kill itself, "+ 10"; the other two replace
    // that text with their pay.
    const Case cases[] = {{1, 200, "         +200"}, {4, 350, "         +350"}, {5, 0, "+ 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        newRun();
        EnemySpawner::NumeroDeDificultad = c.difficulty;
        loadJob();
        // Makes the next kill the last one, whatever size the difficulty has given the job.
        spawner().EnemigosRestantes = 1;
        engine::GameObject& body = object("Orco3");
        body.setActive(true);
        stepFrame();
        const int coins = GameManager::Monedas;
        kill(body);
        // This step and the next, 1.45 s and 1.55 s after the kill, lie on either side of the wait
        // of 1.5 s.
        stepSeconds(1.45f);
        EXPECT_FALSE(canvas().PanelDialogo->activeSelf());
        EXPECT_EQ(plays("Aplausos"), 0);
        stepSeconds(0.1f);
        EXPECT_TRUE(canvas().PanelDialogo->activeSelf());
        EXPECT_FALSE(canvas().Dialogo->activeSelf());
        EXPECT_EQ(plays("Aplausos"), 1);
        EXPECT_EQ(canvas().DialogoTrabajoCompletado->activeSelf(), c.difficulty != 5);
        EXPECT_EQ(canvas().DialogoTrabajoCompletoInfinito->activeSelf(), c.difficulty == 5);
        // The 10 for the kill come on top of the pay: 210 at difficulty 1, 360 at 4 and 10 in
        // endless mode.
        EXPECT_EQ(GameManager::Monedas, coins + 10 + c.pay);
        EXPECT_TRUE(canvas().SumaMonedasText->gameObject().activeSelf());
        EXPECT_EQ(text(canvas().SumaMonedasText), c.popUp);
        // The last enemy's parking takes the shared pop-up away, pay and all.
        stepSeconds(1.1f);
        // Now 1.45 + 0.1 + 1.1 = 2.65 s after the kill, past the parking at about 2.5 s.
        EXPECT_FALSE(canvas().SumaMonedasText->gameObject().activeSelf());
    }
}

TEST_F(EnemySpawnerTest, MenuSpawnerStoresTheChoiceForTheNextScene) {
    loadJob({.menu = true});
    spawner().DefinidorDeDificultad(3);
    // The choice goes into the static number alone. The menu's own flags stay as they are, and the
    // spawner of the next scene turns the number into its flag.
    EXPECT_FALSE(spawner().DificultadMuyDificil);
    spawner().ResetHordasActuales();
    // The reset leaves the count at 1, not at 0.
    EXPECT_EQ(EnemySpawner::NumeroDeMuertes, 1);
    loadJob();
    EXPECT_TRUE(spawner().DificultadMuyDificil);
    EXPECT_EQ(EnemySpawner::NumeroDeDificultad, 3);
}

} // namespace
