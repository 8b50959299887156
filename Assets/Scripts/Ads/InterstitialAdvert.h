#pragma once
// The interstitial advert that serves the whole run: it keeps one full-screen advert loaded,
// shows it when the advert pacing asks, and loads the next as soon as a shown one closes or fails
// to open. The first instance of the run serves and stays across scene loads; any later one
// removes its own object at creation and takes no part.
//
// AnuncioCargado is true from a successful load until a load fails; showing and closing leave it.
// So while it is true no scene load asks for an advert, and only a close (or a failure to open)
// replaces the held one. At most one load is on its way at a time.
#include <memory>
#include <optional>
#include <string>

#include "Ads/AdvertSupport.h"
#include "Engine/Ads/InterstitialAd.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class InterstitialAdvert : public engine::Behaviour {
public:
    static inline engine::Ref<InterstitialAdvert> interstitialAdvert;
    static inline bool AnuncioCargado = false;
    static inline const RunStatics runStatics{interstitialAdvert, AnuncioCargado};

    void awake() override;
    void start() override;
    void onSceneLoaded(const engine::SceneInfo& scene) override;

    // Asks for an advert when none counts as loaded.
    void OnSceneLoaded();
    // Releases the held advert and asks for a new one, unless a load is already on its way.
    void LoadInterstitialAd();
    // Shows the held advert when it can be shown; otherwise says so in the log as an error (and,
    // when the SDK will no longer show the held one, asks for a new one).
    void ShowAd();
    void RegisterReloadHandler(engine::ads::InterstitialAd& ad);

    static void registerOperations(engine::Operations<InterstitialAdvert>& ops);

private:
    void LoadCompleted(std::shared_ptr<engine::ads::InterstitialAd> ad,
                       const std::optional<engine::ads::AdError>& error);
    void ContentClosed();
    void ContentFailedToOpen(const engine::ads::AdError& error);

    bool serves = false;
    std::string _adUnitId;
    std::string keyword;
    ads::HeldAdvert<engine::ads::InterstitialAd> interstitialAd;
};
