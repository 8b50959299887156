#pragma once
// Start-up of the stand-in SDK. Loads do not wait for it.
#include <functional>

#include "Engine/Ads/AdTypes.h"

namespace engine::ads {

class MobileAds {
public:
    // `done` runs once, in a later frame.
    static void initialize(std::function<void(const InitializationStatus&)> done);
};

} // namespace engine::ads
