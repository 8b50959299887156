/*
 * Follows a rewarded advert from its load through the show to the payment. A granted reward pays
 * 500 Monedas after a tenth of a second of game time, turns the reward panel on and raises
 * ContadorAnuncio, while the advert's close asks for the next one. The count belongs to one visit:
 * the third reward switches the control off, and a scene load starts again from zero. The tests
 * reach the advert and the canvas through static instances, so a scene must be loaded first, and
 * settle() then lets a load and a pending payment finish.
 */
#include "Ads/RewardedAdvert.h"

#include <gtest/gtest.h>

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameManager.h"
#include "tests/Assets/Ads/AdvertFixture.h"

namespace {

using engine::LogLevel;

const char* const kLoading = "Loading the rewarded ad.";
const char* const kLoaded = "Rewarded ad loaded with response : {ResponseId: ";

class RewardedAdvertTest : public adverts::AdvertTest {
protected:
    RewardedAdvert& advert() { return *RewardedAdvert::rewardedAdvert; }
    // Looked up anew on each call, because a scene load brings a new canvas; a reference kept
    // across one would point at the old panel.
    engine::GameObject& panel() { return *CanvasScript::canvasScript->PanelRecompensa; }
    engine::Button& control() { return *CanvasScript::canvasScript->VerAnuncio; }
    std::string caption() { return CanvasScript::canvasScript->VerAnuncioText->text(); }
    // Counts over the whole play history, so it is a running total and not the sounds of the
    // latest reward.
    int rewardSounds() {
        int n = 0;
        for (const auto& p : world().service<engine::AudioService>().history())
            n += p.clip == "SonidoRecompensa";
        return n;
    }
    // Shows the loaded advert and grants its reward; the payment follows 0.1 s of game time later.
    void watchToTheEnd(std::string type = "coins", double amount = 1) {
        // Needs a loaded advert, so settle() comes first. The reward is granted before the close,
        // and a false result from either call means it was accepted.
        advert().ShowRewardedAd();
        ASSERT_TRUE(ads().onShow());
        ASSERT_FALSE(ads().rewardShown(std::move(type), amount));
        ASSERT_FALSE(ads().closeShown());
        stepFrame(); // the reward and the close come in the next frame
    }
    // The visit's next advert loaded (the default delay is 0.5 s) and the last payment made.
    void settle() { stepSeconds(1); }
};

TEST_F(RewardedAdvertTest, TheThirdRewardOfAVisitSwitchesTheControlOff) {
    loadMenu();
    settle();
    const std::string start = caption();
    for (int reward = 1; reward <= 3; ++reward) {
        SCOPED_TRACE(reward);
        // Switched off by hand so that the check below proves this payment, and not an earlier
        // one, turned it on.
        panel().setActive(false);
        watchToTheEnd();
        settle();
        EXPECT_EQ(GameManager::Monedas, 500 * reward);
        EXPECT_TRUE(panel().activeSelf());
        EXPECT_EQ(rewardSounds(), reward);
        EXPECT_EQ(advert().ContadorAnuncio, reward);
        // After the third reward the control is disabled as a component but stays interactable;
        // the two flags are separate, and only the first changes.
        EXPECT_EQ(control().enabled(), reward < 3);
        EXPECT_EQ(caption(), reward < 3 ? start : "Cargando Anuncios");
        EXPECT_TRUE(control().interactable()); // still drawn as a live control
    }
    EXPECT_EQ(log.count("Rewarded ad full screen content closed."), 3);
    // One load for the first scene and one after each of the three closes.
    EXPECT_EQ(log.count(kLoaded), 4);

    loadOtherScene("Nivel1");
    EXPECT_EQ(advert().ContadorAnuncio, 0);
    EXPECT_TRUE(control().enabled());
    EXPECT_EQ(log.count(kLoading), 4); // loaded after the last close: the scene load asks for nothing
    settle();
    watchToTheEnd();
    settle();
    // Four rewards of 500: the money carries over to the new scene although the count of adverts
    // does not.
    EXPECT_EQ(GameManager::Monedas, 2000);
    EXPECT_TRUE(control().enabled());
}

TEST_F(RewardedAdvertTest, EveryRewardPaysFiveHundredWhateverItsTypeAndAmount) {
    struct Case {
        const char* type;
        double amount;
        const char* line;
    } cases[] = {
        {"coins", 1, "Rewarded ad rewarded the user. Type: coins, amount: 1."},
        {"", 0, "Rewarded ad rewarded the user. Type: , amount: 0."},
        {"gemas", -2.5, "Rewarded ad rewarded the user. Type: gemas, amount: -2.5."},
        {"coins", 1e20, "Rewarded ad rewarded the user. Type: coins, amount: 1e+20."},
    };
    loadMenu();
    settle();
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        loadOtherScene(); // a fresh visit each time, so the control stays on
        settle();
        // The type and amount reach the log line only; a negative or huge amount leaves the
        // payment at 500.
        watchToTheEnd(c.type, c.amount);
        settle();
        paid += 500;
        EXPECT_TRUE(log.contains(c.line, LogLevel::Info));
        EXPECT_EQ(GameManager::Monedas, paid);
    }
}

TEST_F(RewardedAdvertTest, ARewardDuringAPauseIsPaidOnceTheGameHasRunForATenthOfASecond) {
    loadLevel();
    settle();
    // Any value well above the limit checked at the end would do, so that a restart from zero can
    // be seen.
    GameManager::TiempoDeJuego = 45;
    engine::Time::setTimeScale(0);
    watchToTheEnd();
    // Three seconds pass with the game at a standstill, so none of them count towards the tenth of
    // a second.
    stepSeconds(3);
    EXPECT_EQ(GameManager::Monedas, 0);
    engine::Time::setTimeScale(1);
    // 0.08 s of running is still short of 0.1; the next 0.04 s make 0.12 and bring the payment.
    stepSeconds(0.08f);
    EXPECT_EQ(GameManager::Monedas, 0);
    stepSeconds(0.04f);
    EXPECT_EQ(GameManager::Monedas, 500);
    // The game has now run for 0.12 s since the pause, so a value below 0.05 means the restart
    // came with the payment, not with the reward during the pause.
    EXPECT_LT(GameManager::TiempoDeJuego, 0.05f); // the reward starts the advert interval again
}

TEST_F(RewardedAdvertTest, ASceneLoadDuringTheWaitResetsTheCountThenThePaymentGoesToTheNewCanvas) {
    loadMenu();
    settle();
    // One short of the limit: without the reset at the scene load, this payment would make three
    // and switch the control off.
    advert().ContadorAnuncio = 2;
    watchToTheEnd();
    // Loaded one frame after the reward, well inside the tenth of a second before the payment.
    world().loadScene("Nivel1");
    settle();
    EXPECT_EQ(world().activeScene().name, "Nivel1");
    EXPECT_EQ(GameManager::Monedas, 500);
    // The load sets the count to 0 first and the payment then adds one.
    EXPECT_EQ(advert().ContadorAnuncio, 1);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_TRUE(control().enabled());
    EXPECT_FALSE(log.contains("is missing", LogLevel::Error));
}

TEST_F(RewardedAdvertTest, NoRewardNoPayAndTheNextAdvertIsAskedForAtOnce) {
    struct Case {
        bool close;
        const char* line;
        LogLevel level;
    } cases[] = {
        {true, "Rewarded ad full screen content closed.", LogLevel::Info},
        {false,
         "Rewarded ad failed to open full screen content with error : Code: 3, Message: The ad failed to "
         "show "
         "full screen content.",
         LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        loadMenu();
        settle();
        advert().ShowRewardedAd();
        log.clear();
        c.close ? ads().closeShown() : ads().failShown("");
        stepFrame();
        EXPECT_TRUE(log.contains(c.line, c.level));
        // Unlike the interstitial's flag, this one drops as soon as the advert is used, before the
        // next load completes.
        EXPECT_FALSE(RewardedAdvert::AnuncioCargado);
        EXPECT_EQ(log.count(kLoading), 1);
        advert().ShowRewardedAd(); // the next one is still on its way: nothing at all
        EXPECT_FALSE(ads().onShow());
        // The close or failure line and the new request's line; the early show adds none, where an
        // interstitial would log an error.
        EXPECT_EQ(log.lines().size(), 2u);
        settle();
        EXPECT_EQ(GameManager::Monedas, 0);
        EXPECT_TRUE(RewardedAdvert::AnuncioCargado);
        newRun();
    }
}

TEST_F(RewardedAdvertTest, AnExpiredAdvertIsReplacedAndAFailedLoadWaitsForTheNextScene) {
    loadMenu();
    settle();
    advert().ShowRewardedAd();
    ads().onShow()->destroy(); // the SDK let it go without a close
    log.clear();
    advert().ShowRewardedAd();
    // The show call finds the advert expired and asks for a replacement instead of showing it.
    EXPECT_EQ(log.count(kLoading), 1);
    settle();

    // Comes after settle(), so the replacement is already loaded and can be watched; the setting
    // meets only the request sent at its close.
    noFill(); // the load after this advert's close fails
    watchToTheEnd();
    settle();
    // The payment does not depend on the next load, which has failed by now.
    EXPECT_EQ(GameManager::Monedas, 500);
    EXPECT_TRUE(log.contains("Rewarded ad failed to load an ad with error : Code: 3, Message: No fill.",
                             LogLevel::Error));
    log.clear();
    // With nothing loaded the call neither logs nor asks again; the scene load below sends the
    // next request.
    advert().ShowRewardedAd();
    settle();
    EXPECT_TRUE(log.lines().empty());
    loadOtherScene();
    EXPECT_EQ(log.count(kLoading), 1);
}

} // namespace
