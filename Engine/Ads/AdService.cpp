/*
 * Simulates an advertising network: it answers load requests after a set delay, puts one advert at
 * a time on show, and reports how the show ended. Requests wait in loads_, and handler calls wait
 * in posted_. beforeUpdate() drains both once a frame, so game code gets its answers there and not
 * inside its own call to show or close. The settings come from ads.json, read once at
 * construction.
 */
#include "Engine/Ads/AdService.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Ads/AdOverlay.h"
#include "Engine/Ads/InterstitialAd.h"
#include "Engine/Ads/RewardedAd.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"

namespace engine::ads {

namespace {

const char* kindName(AdKind k) {
    return k == AdKind::Interstitial ? "interstitial" : "rewarded";
}

// A time beyond a day would leave an advert waiting for ever while its button still offers it.
constexpr double kLongestSeconds = 24 * 60 * 60;
// ads.json is a few lines; anything this large is no configuration.
constexpr std::size_t kMaxConfigBytes = 1 << 20;

// An absent key counts as success and leaves `out` at its default. A wrong type or a value outside
// 0 to 86400 returns false, also without touching `out`. The range test is negated so that NaN
// fails it too.
bool readSeconds(const nlohmann::json& j, const char* key, double& out) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= kLongestSeconds)) return false;
    out = v.get<double>();
    return true;
}

} // namespace

AdService::AdService(World& world) : Service(world) {
    // A world without a data directory keeps the built-in defaults and logs nothing.
    if (!world.dataDir().empty()) config_ = readConfig(world.dataDir() / "ads.json");
}

AdService& AdService::current() {
    return World::current().service<AdService>();
}

AdConfig AdService::readConfig(const std::filesystem::path& path) {
    AdConfig c;
    const files::ReadResult read = files::readFile(path, kMaxConfigBytes);
    if (read.failure == files::ReadFailure::Missing) {
        Log::info(
            "ads: no " + path.filename().string() +
            "; the advertising stand-in fills every load after 0.5 s and waits for `ad` commands on show");
        return c;
    }
    // Parsing with exceptions off yields a discarded value for bad JSON, and an unreadable or
    // oversized file yields null. Neither is an object, so both end in the branch below.
    const nlohmann::json j = read.text ? nlohmann::json::parse(*read.text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        Log::error("ads: " + path.string() + " is damaged; the advertising stand-in uses its defaults");
        return c;
    }
    // Collects the rejected keys, so one bad value costs only itself: a negative loadDelaySeconds
    // and a text for fill log "loadDelaySeconds, fill" while the other settings still apply.
    std::string bad;
    auto note = [&bad](const char* key) { bad += bad.empty() ? key : std::string(", ") + key; };
    if (!readSeconds(j, "loadDelaySeconds", c.loadDelaySeconds)) note("loadDelaySeconds");
    if (!readSeconds(j, "autoCloseSeconds", c.autoCloseSeconds)) note("autoCloseSeconds");
    if (j.contains("fill")) {
        if (j["fill"].is_boolean())
            c.fill = j["fill"].get<bool>();
        else
            note("fill");
    }
    if (j.contains("showMode")) {
        // Comparing a JSON value of another type with a string is simply false, so a number here
        // falls through to note().
        const auto& m = j["showMode"];
        if (m == "manual")
            c.showMode = ShowMode::Manual;
        else if (m == "auto")
            c.showMode = ShowMode::Auto;
        else
            note("showMode");
    }
    if (j.contains("rewardType")) {
        if (j["rewardType"].is_string())
            c.rewardType = j["rewardType"].get<std::string>();
        else
            note("rewardType");
    }
    if (j.contains("rewardAmount")) {
        if (j["rewardAmount"].is_number() && std::isfinite(j["rewardAmount"].get<double>()))
            c.rewardAmount = j["rewardAmount"].get<double>();
        else
            note("rewardAmount");
    }
    if (!bad.empty())
        Log::error("ads: " + path.string() + " has unusable values (" + bad + "); they keep their defaults");
    return c;
}

double AdService::now() const {
    return world().clock().realTime;
}

// Queued calls run at the start of the next beforeUpdate(). A call posted while that queue is
// running waits for the one after.
void AdService::post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void AdService::requestLoad(AdKind kind, std::string_view unitId, const AdRequest& request,
                            std::function<void(std::shared_ptr<Advert>, std::optional<AdError>)> done) {
    // The frame number is kept beside the due time so that even a delay of 0 is not answered in
    // the frame that asked. The unit id is copied because the view may not outlive the call.
    loads_.push_back({now() + config_.loadDelaySeconds, world().clock().frameCount, kind, std::string(unitId),
                      request, std::move(done)});
}

void AdService::show(Advert& advert) {
    // The advert must already be owned by a shared_ptr. The queued lambda holds this one, which
    // keeps the advert alive until its handlers have run.
    std::shared_ptr<Advert> self = advert.shared_from_this();
    std::optional<AdError> refused;
    if (!advert.canShowAd())
        refused = AdError{1, "The ad has already been shown or was destroyed."};
    else if (onShow())
        refused = AdError{2, "Another ad is on show."};
    if (refused) {
        post([self, e = *refused] {
            // Checked when the call runs, not when it is posted, as the advert may be destroyed in
            // between.
            if (self->destroyed_) return;
            // The loop runs over a copy, so a handler may add or remove handlers without upsetting
            // it.
            const auto handlers = self->failedToOpen_;
            for (const auto& h : handlers)
                h(e);
        });
        return;
    }
    advert.shown_ = true;
    onShow_ = self;
    rewarded_ = false;
    const bool automatic = config_.showMode == ShowMode::Auto;
    // -1 means no automatic close; beforeUpdate() acts only on times from 0 up.
    autoCloseAt_ = automatic ? now() + config_.autoCloseSeconds : -1;
    Log::info(std::string("ads: the ") + kindName(advert.kind()) + " ad of unit " + advert.unitId() +
              " is on show" + (automatic ? "" : "; waiting for ad close, ad fail or ad reward"));
    AdOverlay::open(world(), self);
}

// The show ends at once, but the handlers hear of it later. By then the slot is free, so a closed
// handler can show the next advert straight away.
void AdService::finishShow(const std::shared_ptr<Advert>& advert, std::optional<AdError> error) {
    onShow_.reset();
    autoCloseAt_ = -1;
    post([advert, error = std::move(error)] {
        if (advert->destroyed_) return;
        if (error) {
            const auto handlers = advert->failedToOpen_;
            for (const auto& h : handlers)
                h(*error);
        } else {
            const auto handlers = advert->closed_;
            for (const auto& h : handlers)
                h();
        }
    });
}

std::optional<std::string> AdService::closeShown() {
    std::shared_ptr<Advert> ad = onShow();
    if (!ad) return "no advert is on show";
    finishShow(ad, std::nullopt);
    return std::nullopt;
}

std::optional<std::string> AdService::failShown(std::string message) {
    std::shared_ptr<Advert> ad = onShow();
    if (!ad) return "no advert is on show";
    finishShow(
        ad, AdError{3, message.empty() ? "The ad failed to show full screen content." : std::move(message)});
    return std::nullopt;
}

std::optional<std::string> AdService::rewardShown(std::string type, double amount) {
    std::shared_ptr<Advert> ad = onShow();
    if (!ad) return "no advert is on show";
    if (ad->kind() != AdKind::Rewarded) return "the advert on show is an interstitial, which gives no reward";
    // One reward per show; show() clears the flag for the next one.
    if (rewarded_) return "the advert on show has already given its reward";
    rewarded_ = true;
    post([ad, reward = Reward{std::move(type), amount}] {
        if (!ad->destroyed_ && ad->onReward_) ad->onReward_(reward);
    });
    return std::nullopt;
}

// The order is queued callbacks, then loads that have come due, then the automatic close. Whatever
// the close posts is therefore delivered in the next frame.
void AdService::beforeUpdate(float) {
    std::vector<std::function<void()>> posted;
    // Swapped out first, because a callback may post again and growing the vector during the loop
    // would invalidate it.
    posted.swap(posted_);
    for (auto& fn : posted)
        fn();

    const double t = now();
    const unsigned long long frame = world().clock().frameCount;
    // A load is due once a later frame has begun and its time has come: asked for at 10.0 with a
    // delay of 0.5, it still waits at 10.4 and is answered at 10.5.
    std::vector<Load> due, waiting;
    for (Load& l : loads_)
        (l.frame >= frame || l.due > t ? waiting : due).push_back(std::move(l));
    // The waiting loads go back before any `done` runs, so a callback that requests another load
    // adds it to loads_ and leaves the list being walked alone.
    loads_.swap(waiting);
    for (Load& l : due) {
        // `done` gets either an advert or an error, never both.
        if (!config_.fill) {
            if (l.done) l.done(nullptr, AdError{3, "No fill."});
            continue;
        }
        std::string keywords;
        for (const auto& k : l.request.keywords)
            keywords += (keywords.empty() ? "" : ",") + k;
        const std::string info = "{ResponseId: stand-in-" + std::to_string(++serial_) +
                                 ", Adapter: StandIn, Unit: " + l.unitId + ", Keywords: [" + keywords + "]}";
        std::shared_ptr<Advert> ad;
        if (l.kind == AdKind::Interstitial)
            ad = std::make_shared<InterstitialAd>(l.unitId, info);
        else
            ad = std::make_shared<RewardedAd>(l.unitId, info);
        if (l.done) l.done(std::move(ad), std::nullopt);
    }

    if (std::shared_ptr<Advert> ad = onShow(); ad && autoCloseAt_ >= 0 && t >= autoCloseAt_) {
        // The reward goes first, as it is refused once the show is closed. If one was already
        // given, this call is refused and changes nothing.
        if (ad->kind() == AdKind::Rewarded) rewardShown(config_.rewardType, config_.rewardAmount);
        closeShown();
    }
}

} // namespace engine::ads
