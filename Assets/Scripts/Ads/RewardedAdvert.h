#pragma once
// The rewarded advert that serves the whole run: it keeps one rewarded advert loaded, shows it
// when the player taps the watch-advert control, and pays 500 coins for every reward the SDK
// grants, 0.1 s of game time later. The third reward since the last scene load switches the
// control off. The first instance of the run serves and stays across scene loads (so its payment
// routines survive them); any later one removes its own object at creation and takes no part.
//
// AnuncioCargado is true from a successful load until a load fails or a shown advert closes or
// fails to open. At most one load is on its way at a time.
#include <memory>
#include <optional>
#include <string>

#include "Ads/AdvertSupport.h"
#include "Engine/Ads/RewardedAd.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class RewardedAdvert : public engine::Behaviour {
public:
    static inline engine::Ref<RewardedAdvert> rewardedAdvert;
    static inline bool AnuncioCargado = false;
    static inline const RunStatics runStatics{rewardedAdvert, AnuncioCargado};

    // Rewards paid since the last scene load.
    int ContadorAnuncio = 0;

    void awake() override;
    void start() override;
    void onSceneLoaded(const engine::SceneInfo& scene) override;

    // Starts the visit's count again and asks for an advert when none counts as loaded.
    void OnSceneLoaded();
    // Releases the held advert and asks for a new one, unless a load is already on its way.
    void LoadRewardedAd();
    // Shows the held advert when it can be shown; otherwise does nothing (beyond asking for a new
    // advert when the SDK will no longer show the held one).
    void ShowRewardedAd();
    void RegisterEventHandlers(engine::ads::RewardedAd& ad);
    // One payment: the sound, the reward panel, 500 coins, and the control off at the third.
    engine::Routine TiempoParaRecibirRecompensa();

    static void registerOperations(engine::Operations<RewardedAdvert>& ops);

private:
    void LoadCompleted(std::shared_ptr<engine::ads::RewardedAd> ad,
                       const std::optional<engine::ads::AdError>& error);
    void UserEarnedReward(const engine::ads::Reward& reward);
    void ContentClosed();
    void ContentFailedToOpen(const engine::ads::AdError& error);

    bool serves = false;
    std::string _adUnitId;
    std::string keyword;
    ads::HeldAdvert<engine::ads::RewardedAd> rewardedAd;
};
