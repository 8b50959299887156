#include "Ads/RewardedAdvert.h"

#include "Engine/Core/Log.h"

void RewardedAdvert::awake() {
    if (!rewardedAdvert) rewardedAdvert = this;
}

void RewardedAdvert::ShowRewardedAd() {
    engine::Log::info("RewardedAdvert: rewarded adverts are not available yet");
}

void RewardedAdvert::registerOperations(engine::Operations<RewardedAdvert>& ops) {
    ops.add("ShowRewardedAd", &RewardedAdvert::ShowRewardedAd);
}
