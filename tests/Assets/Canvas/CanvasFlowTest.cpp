// The canvas's flow: the difficulty choice and the turn of the levels, the game over, the
// restart, the donkey purchase and the tap bonus.
#include <gtest/gtest.h>

#include <string>

#include "Burro/BurroManager.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "GameManager.h"
#include "tests/Assets/Persona/ClientFixture.h"

namespace {

using clienttest::ClientTest;

// Loads real scenes and follows the canvas across them. The level number, the coins and the
// difficulty are static and outlive a scene, while the canvas and its routines do not; most cases
// here turn on that difference.
class CanvasFlowTest : public ClientTest {
protected:
    std::string scene() { return world().activeScene().name; }
    // An object of the scene as it is now, gone once the scene is loaded again.
    void markScene() { world().createObject("Marca"); }
    // A reload keeps the scene's name, so only the disappearance of the marker proves it. Inactive
    // objects are searched too, or a marker merely switched off would pass for a reload.
    bool reloaded() { return world().findIncludingInactive("Marca") == nullptr; }
    // Gives -100 when the save cannot be parsed, a number no case expects, so a broken save fails
    // the comparison instead of crashing the test.
    int savedNextLevel() {
        std::string error;
        auto d = CargarYGuardar::DatosAGuardar::fromJson(readSave(), error);
        return d ? d->NumeroParaIniciar : -100;
    }
};

// Numbers 1 to 6 load their own level; 0, 7 and -3 lie outside and fold to 1. Starting from 7, for
// instance, 1 is saved, Nivel1 loads and the number becomes 2.
TEST_F(CanvasFlowTest, EveryDifficultyLoadsTheNextLevelHalfASecondLaterAndRaisesTheNumber) {
    struct Case {
        int next;
        int difficulty;
        const char* loads;
        int after;
    };
    for (const Case c : {Case{0, 1, "Nivel1", 2}, Case{1, 5, "Nivel1", 2}, Case{3, 2, "Nivel3", 4},
                         Case{6, 4, "Nivel6", 7}, Case{7, 3, "Nivel1", 2}, Case{-3, 1, "Nivel1", 2}}) {
        SCOPED_TRACE("next level " + std::to_string(c.next));
        loadMenu();
        // The number survives from the previous case, so each case writes its own before choosing.
        CanvasScript::NumeroParaIniciar = c.next;
        canvas().DefineDificultad(c.difficulty);
        EXPECT_EQ(EnemySpawner::NumeroDeDificultad, c.difficulty);
        EXPECT_EQ(savedNextLevel(), c.after - 1); // saved before the wait, with the level about to load
        // This step and the next enclose the half second: at 0.45 s the menu is still there, at
        // 0.55 s the level is loaded.
        stepSeconds(0.45f);
        EXPECT_EQ(scene(), "Menu");
        stepSeconds(0.1f);
        EXPECT_EQ(scene(), c.loads);
        EXPECT_EQ(CanvasScript::NumeroParaIniciar, c.after);
    }
}

TEST_F(CanvasFlowTest, SixGoesToSevenAndTheNextChoiceStartsAgainAtOne) {
    loadMenu();
    CanvasScript::NumeroParaIniciar = 6;
    canvas().DefineDificultad(1);
    stepSeconds(0.6f);
    EXPECT_EQ(scene(), "Nivel6");
    EXPECT_EQ(CanvasScript::NumeroParaIniciar, 7);
    loadMenu();
    // 7 is saved as it is; it is folded back to 1 only when the next difficulty is chosen.
    EXPECT_EQ(savedNextLevel(), 7); // every scene start saves
    canvas().DefineDificultad(2);
    stepSeconds(0.6f);
    EXPECT_EQ(scene(), "Nivel1");
    EXPECT_EQ(CanvasScript::NumeroParaIniciar, 2);
}

TEST_F(CanvasFlowTest, TwoQuickChoicesEachRaiseTheNumberWhileTheirRoutinesLast) {
    // In one frame: both waits end together, both ask for a level, the later asking wins.
    loadMenu();
    // Counting from 1, the first routine asks for Nivel1 and raises the number to 2, then the
    // second asks for Nivel2 and raises it to 3. Only the last request is loaded.
    canvas().DefineDificultad(1);
    canvas().DefineDificultad(3);
    stepSeconds(0.6f);
    EXPECT_EQ(scene(), "Nivel2");
    EXPECT_EQ(CanvasScript::NumeroParaIniciar, 3);
    EXPECT_EQ(EnemySpawner::NumeroDeDificultad, 3);

    // A fifth of a second apart: the first load ends the menu, and the second routine with it.
    CanvasScript::NumeroParaIniciar = 1;
    loadMenu();
    canvas().DefineDificultad(2);
    stepSeconds(0.2f);
    canvas().DefineDificultad(4);
    // The first load comes at 0.5 s and the second routine was due at 0.7 s, so the number rises
    // once, from 1 to 2. The difficulty is written by the call itself and therefore stays at 4.
    stepSeconds(1.f);
    EXPECT_EQ(scene(), "Nivel1");
    EXPECT_EQ(CanvasScript::NumeroParaIniciar, 2);
    EXPECT_EQ(EnemySpawner::NumeroDeDificultad, 4);
}

TEST_F(CanvasFlowTest, GameOverOpensItsDialogueAfterTwoAndAHalfSecondsWithTheEndlessText) {
    for (bool isEndless : {false, true}) {
        SCOPED_TRACE(isEndless ? "endless" : "normal");
        // Must be set before the load, as the scene is built from it.
        endless = isEndless;
        loadClientScene();
        const std::string sceneText = canvas().DescripcionGameOverText->text();
        canvas().GameOver();
        stepSeconds(2.45f);
        EXPECT_FALSE(canvas().PanelDialogo->activeSelf());
        stepSeconds(0.1f);
        EXPECT_TRUE(canvas().PanelDialogo->activeSelf());
        EXPECT_TRUE(canvas().DialogoGameOver->activeSelf());
        EXPECT_EQ(canvas().DescripcionGameOverText->text(),
                  isEndless ? "Llegaste bastante lejos o no? Puedes revisar tu puntuación en la tabla de "
                              "récords :)"
                            : sceneText);
        // Opening the dialogue does not stop the game's time.
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
    }
}

TEST_F(CanvasFlowTest, TheDonkeyCostsSeventyAndResumesTheGame) {
    struct Case {
        int coins;
        bool bought;
    };
    // One coin short, the exact price, and more than enough: 70 leaves 0 and 500 leaves 430.
    for (const Case c : {Case{69, false}, Case{70, true}, Case{500, true}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        loadClientScene();
        GameManager::Monedas = c.coins;
        // The purchase is made from the pause, so a time scale of 1 afterwards can only come from
        // the purchase, and a refused one must leave it at 0.
        canvas().JuegoPausado();
        log.clear();
        canvas().ComprarBurroBailarin();
        EXPECT_EQ(GameManager::Monedas, c.bought ? c.coins - 70 : c.coins);
        EXPECT_EQ(engine::Time::timeScale(), c.bought ? 1.f : 0.f);
        EXPECT_EQ(canvas().PanelArmas->activeSelf(), !c.bought);
        EXPECT_EQ(canvas().ComprarBurro->activeSelf(), !c.bought);
        if (c.bought) {
            EXPECT_EQ(canvas().MonedasText->text(), ": " + std::to_string(c.coins - 70));
        }
        EXPECT_EQ(world().find("Burro") != nullptr, c.bought);
        if (!c.bought) {
            EXPECT_TRUE(log.lines().empty()); // silently
        }
        // A refused purchase leaves the game paused, and that speed would carry over into the next
        // case.
        canvas().JuegoContinuar();
    }
}

// The donkey must be obtainable before anything is charged: coins, panel and button stay as they
// were, and one line is logged.
TEST_F(CanvasFlowTest, WithoutADonkeyToMakeThePurchaseTakesNothing) {
    struct Case {
        const char* what;
        bool manager;
    };
    for (const Case c : {Case{"no manager", false}, Case{"no template", true}}) {
        SCOPED_TRACE(c.what);
        loadClientScene();
        engine::GameObject* manager = world().find("BurroManager");
        if (c.manager)
            manager->getComponent<BurroManager>()->BurroPrefab = {};
        else
            world().destroy(*manager);
        // Lets the manager's destruction finish before the purchase looks for it.
        stepFrame();
        // Above the price of 70, so the refusal cannot be put down to a lack of coins.
        GameManager::Monedas = 100;
        log.clear();
        canvas().ComprarBurroBailarin();
        EXPECT_EQ(GameManager::Monedas, 100);
        EXPECT_TRUE(canvas().PanelArmas->activeSelf());
        EXPECT_TRUE(canvas().ComprarBurro->activeSelf());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(world().find("Burro"), nullptr);
    }
}

TEST_F(CanvasFlowTest, TheFifteenthTapPaysTenThousandAndReloadsTheScene) {
    loadClientScene();
    GameManager::Monedas = 5;
    for (int tap = 1; tap <= 14; ++tap)
        canvas().TrucoPoliticas();
    stepFrame();
    EXPECT_EQ(GameManager::Monedas, 5);
    // Paused so that the speed after the reload shows whether the reload touched it.
    canvas().JuegoPausado();
    markScene();
    canvas().TrucoPoliticas();
    EXPECT_EQ(GameManager::Monedas, 10005);
    // The old canvas is still alive until the frame ends, so a sixteenth tap can reach it and must
    // not pay again.
    canvas().TrucoPoliticas(); // before the reload takes effect: nothing more
    EXPECT_EQ(GameManager::Monedas, 10005);
    stepFrame();
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(scene(), "Prueba");
    EXPECT_EQ(engine::Time::timeScale(), 0.f); // the reload leaves the speed alone
    canvas().JuegoContinuar();
    stepFrame();

    // The new canvas counts from nothing: fourteen taps, then a scene change, pay nothing.
    for (int tap = 1; tap <= 14; ++tap)
        canvas().TrucoPoliticas();
    // The tap count belongs to the canvas: fourteen on the old one and one on the new do not add
    // up to fifteen.
    loadClientScene();
    canvas().TrucoPoliticas();
    EXPECT_EQ(GameManager::Monedas, 10005);
}

TEST_F(CanvasFlowTest, TheRestartReloadsAtOnceAndLeavesTheSpeedAlone) {
    loadClientScene();
    canvas().JuegoPausado();
    markScene();
    canvas().GMReiniciarNivel();
    // One frame is enough for the reload; there is no wait as there is after choosing a
    // difficulty.
    stepFrame();
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(scene(), "Prueba");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    canvas().JuegoContinuar();
}

} // namespace
