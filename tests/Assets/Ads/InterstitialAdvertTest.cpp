/*
 * Checks the interstitial advert's cycle in the real scenes: request, show, close or failure, and
 * the next request. The fixture sets how loads behave, the ad service then closes, fails or drops
 * the advert on screen, and the tests read most outcomes from the log, where each request and
 * refusal leaves a line. The serving instance outlives a scene load, so what an earlier scene
 * asked for still counts in the next.
 */
#include "Ads/InterstitialAdvert.h"

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Settings.h"
#include "tests/Assets/Ads/AdvertFixture.h"

namespace {

using engine::LogLevel;

const char* const kLoading = "Loading the interstitial ad.";
// Stops where the response's own id would begin, so it matches whichever load completed.
const char* const kLoaded = "Interstitial ad loaded with response : {ResponseId: ";
const char* const kNotReady = "Interstitial ad is not ready yet.";

class InterstitialAdvertTest : public adverts::AdvertTest {
protected:
    // Valid only once a scene has been loaded, since the instance comes with one.
    InterstitialAdvert& advert() { return *InterstitialAdvert::interstitialAdvert; }
    int objectsNamed(std::string_view name) {
        int n = 0;
        for (const auto& o : world().objects())
            n += o->name() == name;
        return n;
    }
    // A level with its advert loaded and on screen.
    void showOne() {
        loadLevel();
        // Longer than the default load delay of 0.5 s, so the advert is there to show.
        stepSeconds(1);
        ASSERT_TRUE(InterstitialAdvert::AnuncioCargado);
        advert().ShowAd();
        ASSERT_TRUE(ads().onShow());
        log.clear();
    }
};

TEST_F(InterstitialAdvertTest, OneInstanceServesTheRunWithOneLoadOnItsWay) {
    // Set before the level loads, because that already sends the request; two seconds keep it on
    // its way across the scene change below.
    loadDelay(2);
    loadLevel();
    InterstitialAdvert* serving = &advert();
    EXPECT_EQ(log.count(kLoading), 1); // the first scene's load notice and the start ask once
    stepSeconds(0.5f);
    loadOtherScene(); // the flag is still false, but the load on its way is enough
    stepFrame();
    EXPECT_EQ(&advert(), serving);
    // The second scene holds an advert object of its own, which must not stay beside the serving
    // one.
    EXPECT_EQ(objectsNamed("InterstitialAdvert"), 1);
    EXPECT_EQ(log.count(kLoading), 1);
    EXPECT_EQ(ads().loadsInFlight(), 2); // this one and the rewarded advert's

    stepSeconds(2);
    EXPECT_EQ(log.count(kLoaded), 1);
    EXPECT_TRUE(InterstitialAdvert::AnuncioCargado);
    EXPECT_NE(log.lines().back().text.find("Keywords: [bodyguard]"), std::string::npos);
    loadOtherScene("Nivel1"); // loaded: scene loads ask for nothing
    EXPECT_EQ(log.count(kLoading), 1);
    advert().ShowAd();
    EXPECT_TRUE(log.contains("Showing interstitial ad.", LogLevel::Info));
}

TEST_F(InterstitialAdvertTest, UnitAndKeywordComeFromTheSettings) {
    // Both settings have to be in place before the level loads and the request goes out. An empty
    // keyword counts as an error and falls back to bodyguard.
    engine::Settings::of(world()).setString(ads::InterstitialUnitSetting, "unidad-7");
    engine::Settings::of(world()).setString(ads::KeywordSetting, "");
    loadLevel();
    stepSeconds(1);
    EXPECT_TRUE(log.contains("Unit: unidad-7, Keywords: [bodyguard]"));
    EXPECT_TRUE(log.contains("ads: the setting AdRequestKeyword is empty; using bodyguard", LogLevel::Error));
}

TEST_F(InterstitialAdvertTest, AFailedLoadIsRetriedOnlyAtTheNextSceneLoad) {
    noFill();
    loadLevel();
    stepSeconds(1);
    EXPECT_TRUE(log.contains("interstitial ad failed to load an ad with error : Code: 3, Message: No fill.",
                             LogLevel::Error));
    EXPECT_FALSE(InterstitialAdvert::AnuncioCargado);
    stepSeconds(5);
    advert().ShowAd();
    EXPECT_TRUE(log.contains(kNotReady, LogLevel::Error));
    // Neither five seconds of waiting nor a refused show has sent another request; the scene load
    // below does.
    EXPECT_EQ(log.count(kLoading), 1);
    loadOtherScene();
    EXPECT_EQ(log.count(kLoading), 2);
}

TEST_F(InterstitialAdvertTest, ARefusedShowLogsAnErrorAndReplacesOnlyAnExpiredAdvert) {
    loadDelay(1);
    loadLevel();
    advert().ShowAd(); // the first load is still on its way
    EXPECT_TRUE(log.contains(kNotReady, LogLevel::Error));
    EXPECT_EQ(log.count(kLoading), 1);

    stepSeconds(1.5f);
    // The 1 s load is done by now, so this call shows the advert; its lines are cleared to leave
    // those of the refusal alone.
    advert().ShowAd();
    log.clear();
    advert().ShowAd(); // the held advert is on screen: refused, and it stays there
    EXPECT_TRUE(log.contains(kNotReady, LogLevel::Error));
    EXPECT_FALSE(log.contains(kLoading));
    ASSERT_TRUE(ads().onShow());

    ads().onShow()->destroy(); // the SDK let it go without a close: it can never be shown
    log.clear();
    advert().ShowAd();
    EXPECT_TRUE(log.contains(kNotReady, LogLevel::Error));
    // Here the refused show itself sends the request, as the held advert is gone for good. While
    // loading or on screen it must not, or a usable advert would be thrown away.
    EXPECT_EQ(log.count(kLoading), 1);
    stepSeconds(1.5f);
    advert().ShowAd();
    EXPECT_TRUE(log.contains("Showing interstitial ad."));
}

TEST_F(InterstitialAdvertTest, AClosedOrFailedAdvertLoadsTheNextAndRestoresNormalSpeed) {
    struct Case {
        bool close;
        const char* line;
        LogLevel level;
    } cases[] = {
        {true, "Interstitial Ad full screen content closed.", LogLevel::Info},
        {false,
         "Interstitial ad failed to open full screen content with error : Code: 3, Message: The ad failed to "
         "show full screen content.",
         LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        showOne();
        // Stands for a game paused behind the advert; both outcomes must set the speed back to 1.
        engine::Time::setTimeScale(0);
        c.close ? ads().closeShown() : ads().failShown("");
        // The close or failure reaches the advert in the next frame, not inside the call above.
        stepFrame();
        EXPECT_TRUE(log.contains(c.line, c.level));
        EXPECT_EQ(log.count(kLoading), 1);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_TRUE(InterstitialAdvert::AnuncioCargado); // until the new load completes
        // The flag is still true but the old advert is used up, so the flag alone does not tell
        // whether a show will succeed.
        advert().ShowAd();
        EXPECT_TRUE(log.contains(kNotReady, LogLevel::Error));
        stepSeconds(1);
        EXPECT_EQ(log.count(kLoaded), 1);
        newRun();
    }
}

} // namespace
