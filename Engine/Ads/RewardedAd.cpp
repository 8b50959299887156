/*
 * Requests rewarded adverts from the service, under the same pairing of kind and result type.
 */
#include "Engine/Ads/RewardedAd.h"

#include "Engine/Ads/AdService.h"

namespace engine::ads {

void RewardedAd::load(std::string_view unitId, const AdRequest& request, LoadCallback done) {
    AdService::current().requestLoadOf<RewardedAd>(AdKind::Rewarded, unitId, request, std::move(done));
}

} // namespace engine::ads
