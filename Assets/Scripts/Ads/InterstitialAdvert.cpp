/*
 * Keeps one interstitial on hand in a loop: a load completes, its handlers are attached, the
 * advert is shown, and its closing or failure to open starts the next load. A failed load breaks
 * the loop, and the next scene load picks it up again through AnuncioCargado. Awake has to run
 * before start, since it decides whether this instance serves and reads the unit and keyword that
 * each load needs.
 */
#include "Ads/InterstitialAdvert.h"

#include "Engine/Ads/MobileAds.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

void InterstitialAdvert::registerOperations(engine::Operations<InterstitialAdvert>& ops) {
    ops.add("ShowAd", &InterstitialAdvert::ShowAd);
}

void InterstitialAdvert::awake() {
    serves = ads::serveTheRun(interstitialAdvert, *this);
    if (!serves) return;
    _adUnitId = ads::setting(ads::InterstitialUnitSetting, ads::InterstitialUnitDefault);
    keyword = ads::setting(ads::KeywordSetting, ads::KeywordDefault);
}

void InterstitialAdvert::start() {
    if (!serves) return;
    // Loads do not wait for the initialisation.
    engine::ads::MobileAds::initialize([](const engine::ads::InitializationStatus&) {});
    LoadInterstitialAd();
}

void InterstitialAdvert::onSceneLoaded(const engine::SceneInfo&) {
    if (serves) OnSceneLoaded();
}

void InterstitialAdvert::OnSceneLoaded() {
    if (!AnuncioCargado) LoadInterstitialAd();
}

void InterstitialAdvert::LoadInterstitialAd() {
    // The load is marked as on its way before the SDK is asked, so a second call returns here
    // until LoadCompleted clears the mark.
    if (!interstitialAd.beginLoad()) return;
    engine::Log::info("Loading the interstitial ad.");
    ads::load<engine::ads::InterstitialAd>(_adUnitId, keyword, *this, &InterstitialAdvert::LoadCompleted);
}

void InterstitialAdvert::LoadCompleted(std::shared_ptr<engine::ads::InterstitialAd> ad,
                                       const std::optional<engine::ads::AdError>& error) {
    // Hands over a copy of the pointer, because the lines below still read the advert after the
    // holder has taken its share.
    if (!interstitialAd.finishLoad(ad, error)) {
        engine::Log::error("interstitial ad failed to load an ad with error : " + ads::describe(error));
        AnuncioCargado = false;
        return;
    }
    engine::Log::info("Interstitial ad loaded with response : " + ad->responseInfo());
    AnuncioCargado = true;
    // Handlers belong to one advert object, and each load brings a new one, so they are attached
    // again every time.
    RegisterReloadHandler(*ad);
}

void InterstitialAdvert::ShowAd() {
    if (!interstitialAd.showable()) {
        engine::Log::error("Interstitial ad is not ready yet.");
        // An advert the SDK let expire would otherwise be refused for the rest of the run.
        if (interstitialAd.expired()) LoadInterstitialAd();
        return;
    }
    engine::Log::info("Showing interstitial ad.");
    interstitialAd.get()->show();
}

void InterstitialAdvert::RegisterReloadHandler(engine::ads::InterstitialAd& ad) {
    ads::subscribe(ad, *this, &InterstitialAdvert::ContentClosed, &InterstitialAdvert::ContentFailedToOpen);
}

void InterstitialAdvert::ContentClosed() {
    engine::Log::info("Interstitial Ad full screen content closed.");
    LoadInterstitialAd();
    engine::Time::setTimeScale(1);
}

void InterstitialAdvert::ContentFailedToOpen(const engine::ads::AdError& error) {
    engine::Log::error("Interstitial ad failed to open full screen content with error : " + error.toString());
    LoadInterstitialAd();
    // No advert will close in this case, so the time scale goes back to 1 here as it does in
    // ContentClosed; a game paused for the advert would otherwise stay paused.
    engine::Time::setTimeScale(1);
}
