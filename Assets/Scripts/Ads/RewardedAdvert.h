#pragma once
// The rewarded advert that serves the whole run. Rewarded adverts are not in the game yet.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class RewardedAdvert : public engine::Behaviour {
public:
    static inline engine::Ref<RewardedAdvert> rewardedAdvert;
    static inline const RunStatics runStatics{rewardedAdvert};

    // The first instance serves the run.
    void awake() override;

    // Called by the canvas's watch-advert control.
    void ShowRewardedAd();

    static void registerOperations(engine::Operations<RewardedAdvert>& ops);
};
