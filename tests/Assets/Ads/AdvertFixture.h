#pragma once
// The game core's fixture with the advertising stand-in at hand: the real scenes hold both
// advert components, so loading one starts them.
#include "Engine/Ads/AdService.h"
#include "tests/Assets/GameCoreFixture.h"

namespace adverts {

class AdvertTest : public gamecore::GameCoreTest {
protected:
    engine::ads::AdService& ads() { return world().service<engine::ads::AdService>(); }
    // Loads complete this long after their request.
    void loadDelay(double seconds) {
        engine::ads::AdConfig c = ads().config();
        c.loadDelaySeconds = seconds;
        ads().configure(c);
    }
    void noFill() {
        engine::ads::AdConfig c = ads().config();
        c.fill = false;
        ads().configure(c);
    }
    // Another scene, as the next one of a visit would be.
    void loadOtherScene(const char* name = "Menu") {
        world().loadScene(name);
        stepFrame();
    }
};

} // namespace adverts
