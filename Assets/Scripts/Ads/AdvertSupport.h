#pragma once
// What the interstitial and the rewarded advert share: their settings, the request every load
// carries, and the one advert each keeps with at most one load of it on its way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Ads/AdTypes.h"
#include "Engine/Ads/Advert.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace ads {

// The ad units and the request keyword are settings, so they can change without a new build.
inline constexpr std::string_view InterstitialUnitSetting = "InterstitialAdUnitId";
inline constexpr std::string_view InterstitialUnitDefault = "bodyguard-interstitial";
inline constexpr std::string_view RewardedUnitSetting = "RewardedAdUnitId";
inline constexpr std::string_view RewardedUnitDefault = "bodyguard-rewarded";
inline constexpr std::string_view KeywordSetting = "AdRequestKeyword";
inline constexpr std::string_view KeywordDefault = "bodyguard";

// The text stored under `key`; `fallback` when there is none, or (with an error line) when it is
// empty, since the SDK can do nothing with an empty unit or keyword.
std::string setting(std::string_view key, std::string_view fallback);
// A request carrying `keyword`, the one keyword of every advert request.
engine::ads::AdRequest request(const std::string& keyword);
// The SDK's error as text; nothing when it gave none.
std::string describe(const std::optional<engine::ads::AdError>& error);
// The advert is the one the SDK has on screen now.
bool onScreen(const engine::ads::Advert& advert);

// The first instance of the run serves it and is kept across scene loads; a later one (its scene
// loaded again) removes its own object. Returns whether `self` serves.
template <class T>
bool serveTheRun(engine::Ref<T>& serving, T& self) {
    if (serving) {
        engine::Behaviour::destroy(self.gameObject());
        return false;
    }
    serving = &self;
    self.gameObject().world().keepAcrossLoads(self.gameObject());
    return true;
}

// Asks the SDK for an advert of `unit`; `done` runs on `self` with the outcome, unless `self` has
// gone by then.
template <class Ad, class T>
void load(const std::string& unit, const std::string& keyword, T& self,
          void (T::*done)(std::shared_ptr<Ad>, const std::optional<engine::ads::AdError>&)) {
    engine::Ref<T> ref(&self);
    Ad::load(unit, request(keyword),
             [ref, done](std::shared_ptr<Ad> ad, std::optional<engine::ads::AdError> e) {
                 if (T* me = ref.get()) (me->*done)(std::move(ad), e);
             });
}

// Subscribes `self`'s handlers to the advert's closed and failed-to-open events.
template <class T>
void subscribe(engine::ads::Advert& ad, T& self, void (T::*closed)(),
               void (T::*failedToOpen)(const engine::ads::AdError&)) {
    engine::Ref<T> ref(&self);
    ad.addClosedHandler([ref, closed] {
        if (T* me = ref.get()) (me->*closed)();
    });
    ad.addFailedToOpenHandler([ref, failedToOpen](const engine::ads::AdError& e) {
        if (T* me = ref.get()) (me->*failedToOpen)(e);
    });
}

template <class Ad>
class HeldAdvert {
public:
    const std::shared_ptr<Ad>& get() const { return ad_; }
    bool showable() const { return ad_ && ad_->canShowAd(); }
    // Held, not on screen, and still the SDK will not show it (it expired there): only a new
    // load brings adverts back.
    bool expired() const { return ad_ && !ad_->canShowAd() && !onScreen(*ad_); }
    bool loading() const { return loading_; }

    // False while a load is on its way: a second one would only race it. Otherwise releases the
    // held advert and counts the new load as on its way.
    bool beginLoad() {
        if (loading_) return false;
        if (ad_) ad_->destroy();
        ad_.reset();
        loading_ = true;
        return true;
    }
    // The load on its way completed; holds the advert when it came without an error.
    bool finishLoad(std::shared_ptr<Ad> ad, const std::optional<engine::ads::AdError>& error) {
        loading_ = false;
        if (!ad || error) return false;
        ad_ = std::move(ad);
        return true;
    }

private:
    std::shared_ptr<Ad> ad_;
    bool loading_ = false;
};

} // namespace ads
