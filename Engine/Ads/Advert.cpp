/*
 * Passes shows and withdrawals on to the service.
 */
#include "Engine/Ads/Advert.h"

#include "Engine/Ads/AdService.h"
#include "Engine/Core/World.h"

namespace engine::ads {

Advert::Advert(AdKind kind, std::string unitId, std::string responseInfo)
    : kind_(kind), unitId_(std::move(unitId)), responseInfo_(std::move(responseInfo)) {}

void Advert::destroy() {
    destroyed_ = true;
    // An advert may outlive the world or the service; then setting the flag is enough.
    if (World* w = World::currentOrNull())
        if (AdService* s = w->findService<AdService>(); s && s->onShow().get() == this) s->onShow_.reset();
}

void Advert::beginShow(std::function<void(const Reward&)> onReward) {
    // Stored first, because show() receives nothing but the advert.
    onReward_ = std::move(onReward);
    AdService::current().show(*this);
}

} // namespace engine::ads
