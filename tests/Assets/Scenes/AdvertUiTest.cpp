// Every scene as the game loads it holds what the adverts need: the two advert components (one
// pair serving the whole run) and, on its canvas, the watch-advert control and the reward panel.
#include <gtest/gtest.h>

#include <string>

#include "Ads/InterstitialAdvert.h"
#include "Ads/RewardedAdvert.h"
#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

class AdvertUiTest : public gamecore::GameCoreTest {};

TEST_F(AdvertUiTest, EveryCanvasHasTheWatchControlAndTheRewardPanelAndOnePairServesTheRun) {
    scenes::registerLevelScenes(world()); // the real levels, not the fixture's stand-in
    InterstitialAdvert* interstitial = nullptr;
    RewardedAdvert* rewarded = nullptr;
    for (const char* scene : {"Menu", "Nivel1", "Nivel2", "Nivel3", "Nivel4", "Nivel5", "Nivel6", "Menu"}) {
        SCOPED_TRACE(scene);
        world().loadScene(scene);
        stepFrame();
        stepFrame(); // a second pair removes itself by the end of its first frame
        if (!interstitial) {
            interstitial = InterstitialAdvert::interstitialAdvert.get();
            rewarded = RewardedAdvert::rewardedAdvert.get();
        }
        ASSERT_TRUE(interstitial && rewarded);
        EXPECT_EQ(InterstitialAdvert::interstitialAdvert.get(), interstitial);
        EXPECT_EQ(RewardedAdvert::rewardedAdvert.get(), rewarded);
        int pairs = 0;
        for (const auto& o : world().objects())
            pairs += o->name() == "InterstitialAdvert" || o->name() == "RewardedAdvert";
        EXPECT_EQ(pairs, 2);

        CanvasScript& canvas = *CanvasScript::canvasScript;
        ASSERT_TRUE(canvas.VerAnuncio && canvas.VerAnuncioText && canvas.PanelRecompensa);
        EXPECT_TRUE(canvas.VerAnuncio->gameObject().activeInHierarchy());
        EXPECT_EQ(canvas.VerAnuncioText->text(), "Ver Anuncio +500");
        engine::GameObject& panel = *canvas.PanelRecompensa;
        EXPECT_FALSE(panel.activeSelf());
        panel.setActive(true);
        engine::invokeAll(panel.findChild("BotonCerrarRecompensa")->getComponent<engine::Button>()->onClick);
        EXPECT_FALSE(panel.activeSelf());
    }
    EXPECT_FALSE(log.contains("BotonCerrarRecompensa", engine::LogLevel::Error));
}

} // namespace
