#pragma once
// The advertising SDK stand-in: its configuration, the loads in flight, the advert on show, and
// the controls the harness and the window driver use on that advert.
//
// Configuration: ads.json in the data folder, read when the stand-in is first used:
//     { "loadDelaySeconds": 0.5, "fill": true, "showMode": "manual",
//       "autoCloseSeconds": 2, "rewardType": "coins", "rewardAmount": 1 }
// - loadDelaySeconds: real time from a load request to its completion (at least the next frame);
// - fill: false makes every load fail with a no-fill error;
// - showMode "manual": an advert on show waits for closeShown / failShown / rewardShown (the
//   harness's `ad close`, `ad fail`, `ad reward TYPE AMOUNT`, or the controls of its overlay,
//   AdOverlay.h);
//   "auto": it closes by itself after autoCloseSeconds of real time, a rewarded advert granting
//   rewardType / rewardAmount just before.
// Missing keys keep their defaults; a missing file gives the defaults with a log line, a damaged
// file or a bad value gives them with an error line. Without a data folder (tests) the defaults
// apply silently.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ads/Advert.h"
#include "Engine/Core/Service.h"

namespace engine::ads {

enum class ShowMode { Manual, Auto };

struct AdConfig {
    double loadDelaySeconds = 0.5;
    bool fill = true;
    ShowMode showMode = ShowMode::Manual;
    double autoCloseSeconds = 2;
    std::string rewardType = "coins";
    double rewardAmount = 1;
};

class AdService : public Service {
public:
    explicit AdService(World& world);

    static AdService& current();
    // Reads a configuration file as described above.
    static AdConfig readConfig(const std::filesystem::path& path);

    const AdConfig& config() const { return config_; }
    void configure(AdConfig config) { config_ = std::move(config); }

    // The advert now on show, or null.
    std::shared_ptr<Advert> onShow() const { return onShow_.lock(); }
    // Each returns an explanation when there is nothing it can act on (no advert on show, a
    // reward for an interstitial or a second reward), else acts and returns nothing.
    std::optional<std::string> closeShown();
    std::optional<std::string> failShown(std::string message);
    std::optional<std::string> rewardShown(std::string type, double amount);
    int loadsInFlight() const { return static_cast<int>(loads_.size()); }

    void beforeUpdate(float dt) override;

private:
    friend class Advert;
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class MobileAds;

    struct Load {
        double due;
        unsigned long long frame; // completes in a later frame than the request's
        AdKind kind;
        std::string unitId;
        AdRequest request;
        std::function<void(std::shared_ptr<Advert>, std::optional<AdError>)> done;
    };
    void requestLoad(AdKind kind, std::string_view unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<Advert>, std::optional<AdError>)> done);
    template <class T>
    void requestLoadOf(AdKind kind, std::string_view unitId, const AdRequest& request,
                       std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done) {
        requestLoad(kind, unitId, request,
                    [done = std::move(done)](std::shared_ptr<Advert> ad, std::optional<AdError> e) {
                        if (done) done(std::static_pointer_cast<T>(std::move(ad)), std::move(e));
                    });
    }
    void show(Advert& advert);
    // Runs `fn` in the next frame hook.
    void post(std::function<void()> fn);
    void finishShow(const std::shared_ptr<Advert>& advert, std::optional<AdError> error);
    double now() const;

    AdConfig config_;
    std::vector<Load> loads_;
    std::vector<std::function<void()>> posted_;
    std::weak_ptr<Advert> onShow_;
    bool rewarded_ = false;
    double autoCloseAt_ = -1;
    int serial_ = 0;
};

} // namespace engine::ads
