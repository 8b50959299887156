#pragma once
// A rewarded advert of the stand-in SDK: watching it earns a reward.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Ads/Advert.h"

namespace engine::ads {

class RewardedAd : public Advert {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    RewardedAd(std::string unitId, std::string responseInfo)
        : Advert(AdKind::Rewarded, std::move(unitId), std::move(responseInfo)) {}

    // As InterstitialAd::load.
    static void load(std::string_view unitId, const AdRequest& request, LoadCallback done);
    // Shows it full screen; `onReward` runs at most once, when the player has earned the reward,
    // before the closed event.
    void show(std::function<void(const Reward&)> onReward) { beginShow(std::move(onReward)); }
};

} // namespace engine::ads
