/*
 * Forwards interstitial loads to the service; the kind and the template type must agree, because
 * the result is downcast unchecked.
 */
#include "Engine/Ads/InterstitialAd.h"

#include "Engine/Ads/AdService.h"

namespace engine::ads {

void InterstitialAd::load(std::string_view unitId, const AdRequest& request, LoadCallback done) {
    AdService::current().requestLoadOf<InterstitialAd>(AdKind::Interstitial, unitId, request,
                                                       std::move(done));
}

} // namespace engine::ads
