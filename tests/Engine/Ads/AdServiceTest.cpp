/*
 * Runs the ad service inside a private world and checks when its callbacks arrive, which show,
 * reward and close calls it accepts, and how its configuration file is read. AdScene ties the show
 * tests together: it configures the service, loads adverts, steps the world so that callbacks can
 * run, and gathers what they report in one ordered list. Callbacks come from a later frame, so a
 * test steps the world between an action and the check of its callback.
 */
#include "Engine/Ads/AdService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ads/InterstitialAd.h"
#include "Engine/Ads/MobileAds.h"
#include "Engine/Ads/RewardedAd.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"

using namespace engine;
using namespace engine::ads;
using Seen = std::vector<std::string>;

namespace {

// Notes the frame hook that a callback ran in: callbacks must come from inside stepFrame.
struct FrameWatch : Service {
    explicit FrameWatch(World& w) : Service(w) {}
    bool inFrame = false;
    // The flag is up from this hook until endFrame, so a callback counts as inside a frame only
    // between the two.
    void inputStep() override { inFrame = true; }
    void endFrame() override { inFrame = false; }
};

// The world is built first because the two service references come from it. Callbacks capture the
// scene by address, so it has to outlive the stepping of its adverts.
struct AdScene {
    World world;
    FrameWatch& frame = world.service<FrameWatch>();
    AdService& ads = world.service<AdService>();
    Seen seen;

    explicit AdScene(AdConfig config = {}) { ads.configure(config); }

    // The mark becomes part of the text, so an exact comparison of the list also fails when a
    // callback ran outside a frame.
    void note(const std::string& what) {
        seen.push_back(what + (frame.inFrame ? "" : " (outside a frame!)"));
    }

    // Returns the advert, or null when the load failed. It also leaves a "loaded" or "failed"
    // entry, which tests clear before they check later events.
    std::shared_ptr<InterstitialAd> loadInterstitial() {
        std::shared_ptr<InterstitialAd> held;
        InterstitialAd::load("unit-i", request(),
                             [this, &held](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                                 note(ad ? "loaded" : "failed: " + (e ? e->message : "?"));
                                 held = ad;
                             });
        // The callback writes to the local held by reference, so it has to run before this
        // function returns. One second covers the default load delay of 0.5 s.
        world.stepSeconds(1);
        if (held) watch(*held);
        return held;
    }
    // Unlike the interstitial loader this notes nothing, so the list is still empty after a
    // successful load.
    std::shared_ptr<RewardedAd> loadRewarded() {
        std::shared_ptr<RewardedAd> held;
        RewardedAd::load("unit-r", request(),
                         [&held](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { held = ad; });
        world.stepSeconds(1);
        if (held) watch(*held);
        return held;
    }
    // Both handlers write to the same list as the reward callbacks, which lets a test compare the
    // order of reward, close and failure.
    void watch(Advert& ad) {
        ad.addClosedHandler([this] { note("closed"); });
        ad.addFailedToOpenHandler([this](const AdError& e) { note("failed to open: " + e.message); });
    }
    static AdRequest request() {
        AdRequest r;
        // The load test looks for this word in the advert's response info, to see that the request
        // travelled with the load.
        r.addKeyword("juego");
        return r;
    }
};

TEST(AdService, EachLoadCompletesOnceLaterOnTheMainLoop) {
    AdConfig config;
    config.loadDelaySeconds = 0.5;
    AdScene s(config);
    // One counter per load, picked by the copied index, so a double call for one load cannot hide
    // a missing call for the other.
    int calls[2] = {0, 0};
    std::string info;
    for (int i = 0; i < 2; ++i)
        InterstitialAd::load("unit-i", AdScene::request(),
                             [&, i](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                                 ++calls[i];
                                 s.note(ad && !e ? "loaded" : "failed");
                                 if (ad) info = ad->responseInfo();
                             });
    EXPECT_EQ(s.ads.loadsInFlight(), 2);
    s.world.stepSeconds(0.4f);
    EXPECT_TRUE(s.seen.empty()) << "not before its delay";
    // 0.4 + 0.2 = 0.6 s passes the delay of 0.5 s. The two seconds after it give a repeated
    // callback time to show up.
    s.world.stepSeconds(0.2f);
    s.world.stepSeconds(2);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(s.seen, (Seen{"loaded", "loaded"}));
    EXPECT_NE(info.find("juego"), std::string::npos);
    EXPECT_EQ(s.ads.loadsInFlight(), 0);

    // With no delay at all it still comes in a later frame, never inside the call.
    s.ads.configure(AdConfig{0, true});
    bool done = false;
    RewardedAd::load("unit-r", AdScene::request(),
                     [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { done = true; });
    EXPECT_FALSE(done);
    s.world.stepFrame();
    EXPECT_TRUE(done);

    bool initialised = false;
    // Initialisation keeps the same rule as a load: its callback waits for the next frame.
    MobileAds::initialize([&](const InitializationStatus&) { initialised = true; });
    EXPECT_FALSE(initialised);
    s.world.stepFrame();
    EXPECT_TRUE(initialised);
}

TEST(AdService, WithoutFillEveryLoadFails) {
    AdConfig config;
    config.fill = false;
    AdScene s(config);
    EXPECT_EQ(s.loadInterstitial(), nullptr);
    EXPECT_EQ(s.seen, (Seen{"failed: No fill."}));
}

TEST(AdService, AnAutomaticRewardedAdvertRewardsThenCloses) {
    AdConfig config;
    config.showMode = ShowMode::Auto;
    config.autoCloseSeconds = 1;
    config.rewardType = "monedas";
    config.rewardAmount = 3;
    AdScene s(config);
    auto ad = s.loadRewarded();
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->canShowAd());
    ad->show([&](const Reward& r) { s.note("reward " + r.type + " " + std::to_string(int(r.amount))); });
    // While on show the advert cannot be shown again, and the service hands back that same object.
    EXPECT_FALSE(ad->canShowAd());
    EXPECT_EQ(s.ads.onShow(), ad);
    // The advert closes itself after 1 s: at 0.9 s nothing has happened, at 0.9 + 0.3 = 1.2 s the
    // reward and then the close have been noted.
    s.world.stepSeconds(0.9f);
    EXPECT_TRUE(s.seen.empty());
    s.world.stepSeconds(0.3f);
    EXPECT_EQ(s.seen, (Seen{"reward monedas 3", "closed"}));
    EXPECT_EQ(s.ads.onShow(), nullptr);

    auto interstitial = s.loadInterstitial();
    s.seen.clear();
    interstitial->show();
    s.world.stepSeconds(1.2f);
    EXPECT_EQ(s.seen, (Seen{"closed"})) << "an interstitial closes with no reward";
}

TEST(AdService, AManualAdvertWaitsForTheHarness) {
    AdScene s;
    auto ad = s.loadRewarded();
    ASSERT_TRUE(ad);
    ad->show([&](const Reward& r) { s.note("reward " + r.type); });
    // The default mode is manual, so no amount of time closes the advert; only the calls below do.
    s.world.stepSeconds(5);
    EXPECT_TRUE(s.seen.empty());
    // An empty result means the call was accepted, a filled one that it was refused. Accepted
    // calls reach the handlers in the order they were made.
    EXPECT_EQ(s.ads.rewardShown("coins", 10), std::nullopt);
    EXPECT_NE(s.ads.rewardShown("coins", 10), std::nullopt) << "one reward per showing";
    EXPECT_EQ(s.ads.closeShown(), std::nullopt);
    EXPECT_TRUE(s.seen.empty()) << "delivered in the next frame, not inside the call";
    s.world.stepFrame();
    EXPECT_EQ(s.seen, (Seen{"reward coins", "closed"}));
    EXPECT_NE(s.ads.closeShown(), std::nullopt) << "nothing on show any more";

    auto interstitial = s.loadInterstitial();
    s.seen.clear();
    interstitial->show();
    EXPECT_NE(s.ads.rewardShown("coins", 1), std::nullopt) << "interstitials give no reward";
    // A failure ends the showing too: its handler runs alone and no "closed" follows.
    EXPECT_EQ(s.ads.failShown("sin red"), std::nullopt);
    s.world.stepFrame();
    EXPECT_EQ(s.seen, (Seen{"failed to open: sin red"}));
}

TEST(AdService, AnAdvertThatCannotBeShownFailsToOpenAndADestroyedOneIsSilent) {
    AdScene s;
    auto first = s.loadInterstitial();
    auto second = s.loadInterstitial();
    s.seen.clear();
    first->show();
    second->show(); // one advert on screen at a time
    s.world.stepFrame();
    EXPECT_EQ(s.seen, (Seen{"failed to open: Another ad is on show."}));
    // Being refused does not use an advert up, so the second one can still be shown further down.
    EXPECT_TRUE(second->canShowAd());

    s.seen.clear();
    // The close is accepted here but not yet delivered, so destroying the advert before the next
    // step drops it.
    EXPECT_EQ(s.ads.closeShown(), std::nullopt);
    first->destroy(); // the closed handler's reload destroys it before it hears anything
    s.world.stepFrame();
    EXPECT_TRUE(s.seen.empty());
    // Showing a destroyed advert calls neither the closed nor the failed handler.
    first->show();
    s.world.stepFrame();
    EXPECT_TRUE(s.seen.empty());

    second->show();
    second->destroy();
    // Destroying the advert on show frees the screen at once, without a frame step.
    EXPECT_EQ(s.ads.onShow(), nullptr);
}

TEST(AdService, TheConfigurationFileGivesSoundDefaultsWhenMissingOrDamaged) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ads-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    // The blocks below share this path and overwrite it in turn; the first one needs the file to
    // be absent.
    const auto file = dir / "ads.json";
    {
        LogCapture log;
        AdConfig c = AdService::readConfig(file);
        EXPECT_TRUE(c.fill);
        EXPECT_EQ(c.showMode, ShowMode::Manual);
        // A missing file is a normal case and gets an info line, while unusable content is logged
        // as an error.
        EXPECT_TRUE(log.contains("no ads.json", LogLevel::Info));
    }
    {
        files::writeText(file,
                         R"({"fill": false, "showMode": "auto", "autoCloseSeconds": 4, "rewardAmount": 7})");
        AdConfig c = AdService::readConfig(file);
        EXPECT_FALSE(c.fill);
        EXPECT_EQ(c.showMode, ShowMode::Auto);
        EXPECT_DOUBLE_EQ(c.autoCloseSeconds, 4);
        EXPECT_DOUBLE_EQ(c.rewardAmount, 7);
        EXPECT_DOUBLE_EQ(c.loadDelaySeconds, 0.5) << "a missing key keeps its default";
    }
    {
        files::writeText(
            file,
            R"({"fill": "yes", "showMode": "sometimes", "loadDelaySeconds": -2, "rewardType": "gems"})");
        LogCapture log;
        AdConfig c = AdService::readConfig(file);
        EXPECT_TRUE(c.fill);
        EXPECT_EQ(c.showMode, ShowMode::Manual);
        EXPECT_DOUBLE_EQ(c.loadDelaySeconds, 0.5);
        // Bad keys fall back one by one, so the valid reward type is kept beside three refused
        // values.
        EXPECT_EQ(c.rewardType, "gems");
        // One line names the refused keys, in the reader's own order and not in that of the file.
        EXPECT_TRUE(log.contains("loadDelaySeconds, fill, showMode", LogLevel::Error));
    }
    {
        // A time beyond a day is refused like a negative one; a day itself is a time.
        files::writeText(file, R"({"loadDelaySeconds": 1e308, "autoCloseSeconds": 86401})");
        LogCapture log;
        AdConfig c = AdService::readConfig(file);
        EXPECT_DOUBLE_EQ(c.loadDelaySeconds, 0.5);
        EXPECT_DOUBLE_EQ(c.autoCloseSeconds, 2);
        EXPECT_TRUE(log.contains("loadDelaySeconds, autoCloseSeconds", LogLevel::Error));
        // 24 * 60 * 60 = 86400 is the largest time accepted; 86401 above fell back to the default
        // of 2.
        files::writeText(file, R"({"loadDelaySeconds": 86400})");
        EXPECT_DOUBLE_EQ(AdService::readConfig(file).loadDelaySeconds, 86400);
    }
    // This is valid JSON followed by 1 << 20 = 1048576 spaces, so only its size can make it count
    // as damaged. Its false must not get through.
    const std::string oversized = R"({"fill": false})" + std::string(1 << 20, ' ');
    for (const std::string& damaged :
         {std::string("{\"fill\": fa"), std::string("[1, 2]"), std::string(), oversized}) {
        files::writeText(file, damaged);
        LogCapture log;
        AdConfig c = AdService::readConfig(file);
        EXPECT_TRUE(c.fill) << damaged.size();
        EXPECT_TRUE(log.contains("is damaged", LogLevel::Error)) << damaged.size();
    }
    {
        // A world reads the file of its data folder when the stand-in is first used.
        files::writeText(file, R"({"fill": false})");
        // The inner scope ends the world before its data folder is deleted below.
        World world(WorldOptions{dir});
        EXPECT_FALSE(AdService::current().config().fill);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
