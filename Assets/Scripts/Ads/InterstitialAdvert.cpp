#include "Ads/InterstitialAdvert.h"

#include "Engine/Core/Log.h"

// No advert is held yet: loading one comes with the advertising SDK.
void InterstitialAdvert::ShowAd() {
    engine::Log::error("Interstitial ad is not ready yet.");
}
