#pragma once
// A full-screen interstitial advert of the stand-in SDK.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Ads/Advert.h"

namespace engine::ads {

class InterstitialAd : public Advert {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    InterstitialAd(std::string unitId, std::string responseInfo)
        : Advert(AdKind::Interstitial, std::move(unitId), std::move(responseInfo)) {}

    // Asks for an advert of `unitId`; `done` runs exactly once, some time later, with the advert
    // (and no error) or with an error (and no advert).
    static void load(std::string_view unitId, const AdRequest& request, LoadCallback done);
    // Shows it full screen; failed-to-open follows when it cannot be shown.
    void show() { beginShow({}); }
};

} // namespace engine::ads
