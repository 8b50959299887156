/*
 * Checks when the game manager asks for an interstitial, using its static play-time count and four
 * "seen" flags. Most steps set the count by hand, call the pacing directly or through a scene
 * change, then read the outcome from the log, the count and the flags. The waits are 60, 90, 120
 * and 130 seconds, after which the last two alternate. Count and flags are static, so they carry
 * over from scene to scene until the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/InterstitialAdvert.h"
#include "Engine/Core/Time.h"
#include "GameManager.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

// Both texts are compared whole with the logged lines, so they must match the interstitial's
// wording exactly.
const std::string kShowing = "Showing interstitial ad.";
const std::string kNotReady = "Interstitial ad is not ready yet.";

class PacingTest : public gamecore::GameCoreTest {
protected:
    // Looked up again at each call, because a scene load can replace the manager; a scene that has
    // one must be loaded first.
    GameManager& gm() { return *GameManager::gameManager; }
    // The lines of the pacing and the interstitial's answers to it, in order, since the last clear.
    std::vector<std::string> advertLines() const {
        // The four pacing lines begin differently and share only their ending, hence ends_with;
        // the interstitial's answers are matched in full.
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.text.ends_with("Anuncio Visto") || l.text == kShowing || l.text == kNotReady)
                out.push_back(l.text);
        return out;
    }
    struct Flags {
        bool primero, segundo, tercero, cuarto;
        bool operator==(const Flags&) const = default;
    };
    static Flags flags() {
        return {GameManager::PrimerAnuncioVisto, GameManager::SegundoAnuncioVisto,
                GameManager::TercerAnuncioVisto, GameManager::CuartoAnuncioVisto};
    }
};

TEST_F(PacingTest, EachAdvertWaitsForItsPlayTimeAndOnlyThen) {
    loadLevel(); // the interstitial's first load is still on its way: every show is refused
    // The flags left by one row choose the wait of the next. The fourth advert clears the third
    // flag and leaves the fourth unset, so the following wait is 120 again and not 60.
    struct Step {
        float needed;
        const char* line;
        Flags after;
    } cycle[] = {
        {60, "Primer Anuncio Visto", {true, false, false, false}},
        {90, "segundo Anuncio Visto", {true, true, false, false}},
        {120, "tercer Anuncio Visto", {true, true, true, false}},
        {130, "Cuarto Anuncio Visto", {true, true, false, false}},
        {120, "tercer Anuncio Visto", {true, true, true, false}},
        {130, "Cuarto Anuncio Visto", {true, true, false, false}},
    };
    int n = 0;
    for (const Step& s : cycle) {
        SCOPED_TRACE(++n);
        const Flags before = flags();
        log.clear();
        // For the first row this is 59.9: the call must log nothing and leave both the count and
        // the flags as they were.
        GameManager::TiempoDeJuego = s.needed - 0.1f;
        gm().MostrarAnuncio();
        EXPECT_TRUE(advertLines().empty());
        EXPECT_EQ(GameManager::TiempoDeJuego, s.needed - 0.1f);
        EXPECT_EQ(flags(), before);

        GameManager::TiempoDeJuego = s.needed; // "at least": the bound itself is enough
        gm().MostrarAnuncio();
        // A refused show counts like a shown one: the count returns to 0 and the flags move on
        // although no advert appeared.
        EXPECT_EQ(advertLines(), (std::vector<std::string>{s.line, kNotReady}));
        EXPECT_EQ(GameManager::TiempoDeJuego, 0);
        EXPECT_EQ(flags(), s.after);
    }
}

TEST_F(PacingTest, OneCallShowsAtMostOneAdvertHoweverLongThePlay) {
    loadLevel();
    // 400 is the sum of all four waits (60 + 90 + 120 + 130), yet one call takes only the first
    // step and the rest of the time is not kept for the second.
    GameManager::TiempoDeJuego = 400;
    gm().MostrarAnuncio();
    EXPECT_EQ(advertLines(), (std::vector<std::string>{"Primer Anuncio Visto", kNotReady}));
    EXPECT_EQ(flags(), (Flags{true, false, false, false}));
    GameManager::TiempoDeJuego = 89.9f;
    gm().MostrarAnuncio();
    EXPECT_FALSE(GameManager::SegundoAnuncioVisto);
}

TEST_F(PacingTest, PlayTimeShortOfTheAdvertCarriesOverThroughTheMenu) {
    loadLevel();
    GameManager::TiempoDeJuego = 59.9f;
    gm().IrAlMenu();
    stepFrame();
    ASSERT_EQ(world().activeScene().name, "Menu");
    EXPECT_TRUE(advertLines().empty());
    stepSeconds(30); // the menu does not count
    EXPECT_EQ(GameManager::TiempoDeJuego, 59.9f);

    // Paused before the load, because loadLevel runs a frame of 1/60 s that would otherwise be
    // added and break the exact comparison with 59.9.
    engine::Time::setTimeScale(0);
    loadLevel();
    stepSeconds(600); // nor does a paused level
    EXPECT_EQ(GameManager::TiempoDeJuego, 59.9f);
    engine::Time::setTimeScale(1);
    // Takes the count from 59.9 to about 60.1, just past the first wait.
    stepSeconds(0.2f);
    gm().ReinicarNivel(); // the advert loaded meanwhile
    EXPECT_EQ(advertLines(), (std::vector<std::string>{"Primer Anuncio Visto", kShowing}));
    stepFrame();
    EXPECT_EQ(world().activeScene().name, "Nivel1");
}

TEST_F(PacingTest, ARewardStartsTheIntervalAgainWithoutMovingTheCycle) {
    loadLevel();
    GameManager::TiempoDeJuego = 60;
    gm().MostrarAnuncio();
    // The reward clears these 80 seconds but not the first flag. The next wait is therefore a full
    // 90: 89.9 gives nothing and 90 gives the second advert.
    GameManager::TiempoDeJuego = 80;
    gm().RecompensaAnuncio();
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
    EXPECT_EQ(flags(), (Flags{true, false, false, false}));
    log.clear();
    GameManager::TiempoDeJuego = 89.9f;
    gm().MostrarAnuncio();
    EXPECT_TRUE(advertLines().empty());
    GameManager::TiempoDeJuego = 90;
    gm().MostrarAnuncio();
    EXPECT_EQ(advertLines().front(), "segundo Anuncio Visto");
}

TEST_F(PacingTest, TheAdvertRemovalStopsTheCountForGood) {
    loadLevel();
    GameManager::Monedas = GameManager::kAdvertRemovalPrice;
    // Lets some play time build up, so that the 0 after the purchase shows it was cleared.
    stepSeconds(30);
    gm().ComprarQuitarAnuncios();
    ASSERT_TRUE(GameManager::AnunciosEliminadosComprado);
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
    stepSeconds(200);
    gm().IrAlMenu();
    stepFrame();

    // newRun resets the statics, so the bought flag can only return by way of the file.
    newRun(); // the removal comes back from the save file
    loadLevel();
    stepSeconds(200);
    gm().IrAlMenu();
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
    // The log is not cleared in this test, so this covers the menu exits of both runs.
    EXPECT_TRUE(advertLines().empty());
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
}

TEST_F(PacingTest, WithoutAnInterstitialComponentTheCycleMovesOnAndTheSceneStillLoads) {
    world().registerScene("SinAnuncios", 2, [](engine::World& w) {
        w.createObject("GameManager").addComponent<GameManager>();
    });
    world().loadScene("SinAnuncios");
    stepFrame();
    // Drops whatever the start of this nearly empty scene logged, leaving only the lines of the
    // exit.
    log.clear();
    GameManager::TiempoDeJuego = 60;
    gm().IrAlMenu();
    EXPECT_EQ(advertLines(), std::vector<std::string>{"Primer Anuncio Visto"});
    EXPECT_EQ(log.count("InterstitialAdvert is missing"), 1);
    EXPECT_TRUE(GameManager::PrimerAnuncioVisto);
    stepFrame();
    EXPECT_EQ(world().activeScene().name, "Menu");
}

} // namespace
