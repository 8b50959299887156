/*
 * Drives the game manager through the menu's own buttons and its public methods, then checks four
 * places against each other: the static values, the labels and buttons, the engine's settings and
 * the save file. Statics outlive a scene load within a run, so tests may set them directly and
 * reload to see what a start makes of them. Many tests delete the save file before a step, since a
 * scene start also writes it and would hide whether the step itself saved. Scene changes take
 * effect on the next frame, hence the stepFrame before the active scene is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Canvas/CanvasScript.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameManager.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
#include "Tienda/TiendaScript.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using Datos = CargarYGuardar::DatosAGuardar;

class GameManagerTest : public gamecore::GameCoreTest {
protected:
    GameManager& gm() { return *GameManager::gameManager; }
    // Hidden labels too: the shop's coin count waits in its closed panel.
    std::string text(const char* name) {
        // The named object must exist and carry a Text; the result is used without a check, as in
        // the two helpers for buttons.
        return world().findIncludingInactive(name)->getComponent<engine::Text>()->text();
    }
    bool interactable(const char* name) {
        return world().find(name)->getComponent<engine::Button>()->interactable();
    }
    int plays(std::string_view clip) {
        // The history belongs to the world and goes on across scene loads, so counts add up over a
        // whole test.
        const auto& h = world().service<engine::AudioService>().history();
        return static_cast<int>(
            std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    void tap(const char* name) {
        // Runs the click callbacks directly, with no pointer or screen position involved.
        engine::invokeAll(world().find(name)->getComponent<engine::Button>()->onClick);
    }
    // Removes the save file, so a test can tell whether the next step saves.
    void forgetSave() { engine::files::remove(savePath()); }
    bool saved() { return engine::files::exists(savePath()); }
};

TEST_F(GameManagerTest, StartShowsTheSavedBalanceAndTheBoughtRemoval) {
    // A record with only some keys is enough. The balance is negative to show that a debt is
    // loaded and displayed as it is.
    writeSave(R"({"Monedas":-1250,"AnunciosEliminadosComprado":true,"CalidadGrafica":4,"HordaRecord":40})");
    loadMenu();
    EXPECT_EQ(gm().MonedasVisibles, -1250);
    EXPECT_EQ(text("MonedasText"), ": -1250");
    EXPECT_EQ(text("MonedasTiendaText"), ": -1250");
    EXPECT_FALSE(interactable("BotonComprarQuitarAnuncios"));
    EXPECT_EQ(text("TextoEliminarAnuncios"), "Anuncios Eliminados");
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
    EXPECT_EQ(EnemySpawner::NumeroDeMuertesRecord, 40);
    EXPECT_TRUE(gm().EsELMenu);
}

// The levels' canvases have no advert-removal control: a level start with the removal bought has
// nothing to mark and nothing to report.
TEST_F(GameManagerTest, ALevelStartWithTheRemovalBoughtLogsNoError) {
    writeSave(R"({"Monedas":10,"AnunciosEliminadosComprado":true})");
    world().loadScene("Nivel2"); // a real level (this fixture's Nivel1 is a menu)
    stepFrame();
    // Without this guard the check below could pass merely because the removal had not been
    // loaded.
    ASSERT_TRUE(GameManager::AnunciosEliminadosComprado);
    EXPECT_FALSE(log.contains("is missing", engine::LogLevel::Error));
}

TEST_F(GameManagerTest, EveryCoinChangeShowsAndSavesTheBalance) {
    loadMenu();
    gm().SumaMonedas(1250);
    EXPECT_EQ(text("MonedasText"), ": 1250");
    // The comma closes the number: without it, 12500 would match as well.
    EXPECT_NE(readSave().find(R"("Monedas":1250,)"), std::string::npos);
    // Spending is not refused for lack of coins: 1250 - 2000 leaves a debt of 750.
    gm().RestaMonedas(2000);
    EXPECT_EQ(GameManager::Monedas, -750);
    EXPECT_EQ(gm().MonedasVisibles, -750);
    EXPECT_EQ(text("MonedasTiendaText"), ": -750");
    EXPECT_NE(readSave().find(R"("Monedas":-750,)"), std::string::npos);
}

TEST_F(GameManagerTest, ACoinChangePastTheRangeStopsAtItsLimit) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    loadMenu();
    // Sums outside the int range are held at its ends. 0 - kMin would be 2147483648, one more than
    // kMax, so it gives kMax; -1 + kMin falls one below kMin and gives kMin. The last row is an
    // ordinary negative amount, which must still move the balance off the limit.
    struct Case {
        int start;
        bool add;
        int amount;
        int expected;
    } cases[] = {
        {kMax - 5, true, 10, kMax}, {kMin + 5, false, 10, kMin}, {0, false, kMin, kMax},
        {-1, true, kMin, kMin},     {kMax, true, -1, kMax - 1},
    };
    for (const Case& c : cases) {
        GameManager::Monedas = c.start;
        c.add ? gm().SumaMonedas(c.amount) : gm().RestaMonedas(c.amount);
        EXPECT_EQ(GameManager::Monedas, c.expected) << c.start << (c.add ? " + " : " - ") << c.amount;
        EXPECT_EQ(text("MonedasText"), ": " + std::to_string(c.expected));
    }
}

TEST_F(GameManagerTest, AdvertRemovalNeedsFiftyThousandCoins) {
    loadMenu();
    // One coin short of the price: the tap may only play the error sound, with balance, flag,
    // button and file unchanged.
    GameManager::Monedas = 49999;
    forgetSave();
    tap("BotonComprarQuitarAnuncios");
    EXPECT_EQ(plays("SonidoError"), 1);
    EXPECT_EQ(GameManager::Monedas, 49999);
    EXPECT_FALSE(GameManager::AnunciosEliminadosComprado);
    EXPECT_TRUE(interactable("BotonComprarQuitarAnuncios"));
    EXPECT_FALSE(saved());

    GameManager::Monedas = 50000;
    // Any count above 0 would do; the purchase has to clear it.
    GameManager::TiempoDeJuego = 33;
    tap("BotonComprarQuitarAnuncios");
    EXPECT_EQ(plays("SonidoKaching"), 1);
    EXPECT_TRUE(GameManager::AnunciosEliminadosComprado);
    EXPECT_EQ(GameManager::Monedas, 0);
    EXPECT_FALSE(interactable("BotonComprarQuitarAnuncios"));
    EXPECT_EQ(text("TextoEliminarAnuncios"), "Anuncios Eliminados");
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
    // The search spans two neighbouring keys, so it also depends on the order in which the record
    // is written.
    EXPECT_NE(readSave().find(R"("Monedas":0,"AnunciosEliminadosComprado":true,)"), std::string::npos);

    // Once bought, the control only shows it again: no coins, no sound, no save.
    loadMenu();
    GameManager::Monedas = 70000;
    // The reload has locked the button again; it is opened by hand so that the check after the tap
    // shows the tap locking it.
    world().find("BotonComprarQuitarAnuncios")->getComponent<engine::Button>()->setInteractable(true);
    forgetSave();
    tap("BotonComprarQuitarAnuncios");
    EXPECT_EQ(GameManager::Monedas, 70000);
    EXPECT_FALSE(interactable("BotonComprarQuitarAnuncios"));
    // These are the one error and the one purchase from above, still in the history after the
    // reload; the last tap added none.
    EXPECT_EQ(plays("SonidoKaching") + plays("SonidoError"), 2);
    EXPECT_FALSE(saved());
}

TEST_F(GameManagerTest, OnlyQualityLevelsZeroTwoAndFourApplyButEveryChoiceSaves) {
    loadMenu();
    // Starts from 4, so that a refused choice has a non-default level to leave in place.
    tap("BotonCalidad4");
    EXPECT_EQ(GameManager::CalidadGrafica, 4);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
    // Covers the gap levels, one past the top, and negatives, including -4, whose size alone would
    // be valid.
    for (int refused : {1, 3, 5, -1, -4}) {
        SCOPED_TRACE(refused);
        forgetSave();
        gm().CalidadDeGraficos(refused);
        EXPECT_EQ(GameManager::CalidadGrafica, 4);
        EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
        EXPECT_TRUE(saved());
    }
    tap("BotonCalidad0");
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 0);
    tap("BotonCalidad2");
    EXPECT_EQ(GameManager::CalidadGrafica, 2);
}

TEST_F(GameManagerTest, ASavedQualityOutsideTheLevelsIsKeptAndLeavesTheEngineAlone) {
    writeSave(R"({"CalidadGrafica":3})");
    loadMenu();
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), engine::QualitySettings::defaultLevel);
    // The file written above ends with 3 and a brace. The comma is found only if the start has
    // written the full record again, so this shows that 3 survived a load and a save.
    EXPECT_NE(readSave().find(R"("CalidadGrafica":3,)"), std::string::npos);
}

TEST_F(GameManagerTest, MuteTogglesTheListenerAndOutlivesASceneLoad) {
    loadMenu();
    tap("BotonSilenciar");
    EXPECT_TRUE(GameManager::Silenciar);
    EXPECT_TRUE(engine::AudioListener::paused());
    loadMenu();
    EXPECT_TRUE(engine::AudioListener::paused());
    // Also shows that flag and listener stayed in step over the load: had the load cleared the
    // flag alone, this tap would mute again.
    tap("BotonSilenciar");
    EXPECT_FALSE(GameManager::Silenciar);
    EXPECT_FALSE(engine::AudioListener::paused());
}

TEST_F(GameManagerTest, ErasingProgressKeepsSkinsRecordAndQuality) {
    loadMenu();
    // Sets values from both groups, those that erasing clears (coins, advert removal, weapons and
    // upgrades) and those it keeps, so that neither group passes by still being at its default.
    GameManager::Monedas = 3000;
    GameManager::AnunciosEliminadosComprado = true;
    GameManager::HordaRecord = 40;
    gm().CalidadDeGraficos(4);
    CanvasScript::NumeroParaIniciar = 3;
    TiendaPerzonalizarEquipo::Guante2Comprado = true;
    TiendaPerzonalizarEquipo::UltimoGuanteEquipado = 2;
    TiendaPistolaPerzonalizarEquipo::Pistola3Comprado = true;
    TiendaScript::FusilAsaltoComprado = true;
    TiendaScript::PistolaNivel = 4;
    TiendaScript::DanoFusil = 1.5f;
    // CalidadDeGraficos has just saved, so the file must go before the erase is watched.
    forgetSave();

    tap("BotonBorrarPartida");
    tap("BotonBorrarSi");  // the control asks first
    EXPECT_FALSE(saved()); // the reloaded scene saves
    stepFrame();

    // Starts from the values of a game without a file and puts back only what must survive; every
    // field not named here has to be cleared.
    Datos expected = Datos::noFileValues();
    expected.HordaRecord = 40;
    expected.CalidadGrafica = 4;
    expected.NumeroParaIniciar = 3;
    expected.Guante2Comprado = true;
    expected.UltimoGuanteEquipado = 2;
    expected.Pistola3Comprado = true;
    EXPECT_EQ(current(), expected);
    std::string error;
    // The file is compared as well as the statics, since the reloaded scene could reset one and
    // not the other.
    EXPECT_EQ(Datos::fromJson(readSave(), error), expected);
    EXPECT_EQ(text("MonedasText"), ": 0");
    EXPECT_TRUE(interactable("BotonComprarQuitarAnuncios"));
}

TEST_F(GameManagerTest, BackToTheMenuRunsAtNormalSpeedWithTheKillCountAtOne) {
    loadLevel();
    EnemySpawner::NumeroDeMuertes = 17;
    engine::Time::setTimeScale(0);
    gm().IrAlMenu();
    // Speed and kill count change within the call itself, before the frame that switches the
    // scene.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(EnemySpawner::NumeroDeMuertes, 1);
    stepFrame();
    EXPECT_EQ(world().activeScene().name, "Menu");
}

// Unlike IrAlMenu, the restart leaves the time scale alone, so a paused level comes back paused.
TEST_F(GameManagerTest, PacedRestartReloadsTheLevelWithoutTouchingTheSpeed) {
    loadLevel();
    engine::Time::setTimeScale(0);
    gm().ReinicarNivel();
    stepFrame();
    EXPECT_EQ(world().activeScene().name, "Nivel1");
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(GameManagerTest, PlayTimeCountsOnlyInLevelsAndOnlyWithAdverts) {
    loadMenu();
    stepSeconds(2);
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);

    loadLevel();
    EXPECT_FALSE(gm().EsELMenu);
    stepSeconds(2);
    // The tolerance is three frames of 1/60 s, which covers the frame run by loadLevel and the
    // rounding of 120 small additions.
    EXPECT_NEAR(GameManager::TiempoDeJuego, 2, 0.05);

    engine::Time::setTimeScale(0);
    stepSeconds(5);
    EXPECT_NEAR(GameManager::TiempoDeJuego, 2, 0.05);
    engine::Time::setTimeScale(1);

    // The reward adds 500 coins to a balance of 0, saves, and clears about 2 seconds of play time.
    gm().RecompensaAnuncio();
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
    EXPECT_EQ(GameManager::Monedas, 500);
    EXPECT_NE(readSave().find(R"("Monedas":500,)"), std::string::npos);

    GameManager::AnunciosEliminadosComprado = true;
    stepSeconds(2);
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
}

TEST_F(GameManagerTest, RecordIsStoredAsGivenAndSaved) {
    loadMenu();
    // The new value is lower on purpose: 7 replaces 50, so ActualizarRecord does not compare, and
    // a caller wanting the higher one must do so itself.
    GameManager::HordaRecord = 50;
    gm().ActualizarRecord(7);
    EXPECT_EQ(GameManager::HordaRecord, 7);
    EXPECT_NE(readSave().find(R"("HordaRecord":7,)"), std::string::npos);
}

TEST_F(GameManagerTest, PrivacyLinkOpensTheAddressOfTheSettings) {
    loadMenu();
    tap("BotonPoliticas");
    EXPECT_TRUE(log.contains("would open " + std::string(GameManager::kPrivacyUrlDefault)));

    // The setting is read at each tap, so a change applies without reloading the scene.
    engine::Settings::of(world()).setString(GameManager::kPrivacyUrlSetting, "https://example.org/p");
    tap("BotonPoliticas");
    EXPECT_TRUE(log.contains("would open https://example.org/p"));

    for (const char* bad : {"file:///etc/passwd", "--help", "javascript:alert(1)"}) {
        // Needed on each pass, because the default address was already logged by earlier taps and
        // would satisfy the check.
        log.clear();
        engine::Settings::of(world()).setString(GameManager::kPrivacyUrlSetting, bad);
        tap("BotonPoliticas");
        EXPECT_TRUE(log.contains("would open " + std::string(GameManager::kPrivacyUrlDefault))) << bad;
        // Only Info lines are searched, so a message at another level may still quote the refused
        // value.
        EXPECT_FALSE(log.contains(bad, engine::LogLevel::Info));
    }
}

TEST_F(GameManagerTest, AManagerWithoutTheRestOfTheSceneLogsAndGoesOn) {
    world().registerScene(
        "Sola", 2, [](engine::World& w) { w.createObject("GameManager").addComponent<GameManager>(); });
    world().loadScene("Sola");
    stepFrame();
    // Each of these calls needs something this scene lacks. They must log and return, and the last
    // one must still change the scene.
    gm().SumaMonedas(10);
    gm().ComprarQuitarAnuncios();
    gm().BorrarPartida();
    gm().IrAlMenu();
    EXPECT_TRUE(log.contains("CanvasScript is missing", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("EnemySpawner is missing", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("TiendaScript is missing", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("SoundManager is missing", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("game not saved", engine::LogLevel::Error));
    stepFrame();
    EXPECT_EQ(world().activeScene().name, "Menu");
}

} // namespace
