#pragma once
// The interstitial advert that serves the whole run.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class InterstitialAdvert : public engine::Behaviour {
public:
    static inline engine::Ref<InterstitialAdvert> interstitialAdvert;
    static inline const RunStatics runStatics{interstitialAdvert};

    // Shows the held advert when it can be shown; otherwise says so in the log as an error.
    void ShowAd();
};
