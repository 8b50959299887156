/*
 * Start-up only posts its completion to the service's next frame hook; an empty callback is
 * allowed.
 */
#include "Engine/Ads/MobileAds.h"

#include "Engine/Ads/AdService.h"

namespace engine::ads {

void MobileAds::initialize(std::function<void(const InitializationStatus&)> done) {
    AdService::current().post([done = std::move(done)] {
        if (done) done(InitializationStatus{});
    });
}

} // namespace engine::ads
