#pragma once
// An advert of the stand-in SDK, as the load completion hands it over. The holder keeps it in a
// shared_ptr; the stand-in itself only watches it.
//
// Every callback of the stand-in (initialisation, load completions, rewards and the two events)
// runs on the main loop, in the stand-in's frame hook (before the frame callbacks), never inside
// a call into the stand-in: a handler may load, show or destroy adverts freely. A callback may
// come after its requester has gone, so capture a Ref, not a raw pointer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ads/AdTypes.h"

namespace engine::ads {

class AdService;

enum class AdKind { Interstitial, Rewarded };

class Advert : public std::enable_shared_from_this<Advert> {
public:
    Advert(AdKind kind, std::string unitId, std::string responseInfo);
    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    // The response information as text, for the log.
    const std::string& responseInfo() const { return responseInfo_; }
    // True until the advert has been shown once or destroyed.
    bool canShowAd() const { return !shown_ && !destroyed_; }
    // Releases it at the SDK: it can no longer be shown and raises no more events.
    void destroy();
    bool destroyed() const { return destroyed_; }

    // The full-screen content closed (the player closed the advert).
    void addClosedHandler(std::function<void()> handler) { closed_.push_back(std::move(handler)); }
    // Showing failed; the error says why.
    void addFailedToOpenHandler(std::function<void(const AdError&)> handler) {
        failedToOpen_.push_back(std::move(handler));
    }

protected:
    // Puts the advert on show, or raises failed-to-open when it cannot be shown.
    void beginShow(std::function<void(const Reward&)> onReward);

private:
    friend class AdService;
    AdKind kind_;
    std::string unitId_;
    std::string responseInfo_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::function<void(const Reward&)> onReward_;
    std::vector<std::function<void()>> closed_;
    std::vector<std::function<void(const AdError&)>> failedToOpen_;
};

} // namespace engine::ads
