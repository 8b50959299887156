/*
 * Holds the small helpers both adverts lean on, turning stored settings, a keyword and an optional
 * SDK error into the plain values they pass on or log.
 */
#include "Ads/AdvertSupport.h"

#include "Engine/Ads/AdService.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Settings.h"

namespace ads {

std::string setting(std::string_view key, std::string_view fallback) {
    std::string value = engine::Settings::current().getString(key, fallback);
    if (!value.empty()) return value;
    engine::Log::error("ads: the setting " + std::string(key) + " is empty; using " + std::string(fallback));
    return std::string(fallback);
}

engine::ads::AdRequest request(const std::string& keyword) {
    engine::ads::AdRequest r;
    r.addKeyword(keyword);
    return r;
}

std::string describe(const std::optional<engine::ads::AdError>& error) {
    return error ? error->toString() : std::string();
}

bool onScreen(const engine::ads::Advert& advert) {
    // Compares addresses, so another advert of the same unit does not count as this one.
    return engine::ads::AdService::current().onShow().get() == &advert;
}

} // namespace ads
