/*
 * Keeps one rewarded advert on hand and turns each reward the SDK grants into a payment. Showing
 * passes a callback; the callback starts a short routine, which plays the sound, opens the panel,
 * has the game manager pay and counts the reward. Closing is handled apart from the reward and
 * only fetches the next advert. The count starts again with each scene load, and it decides when
 * the control is switched off.
 */
#include "Ads/RewardedAdvert.h"

#include <charconv>

#include "Canvas/CanvasScript.h"
#include "Engine/Ads/MobileAds.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

namespace {

constexpr std::string_view kWho = "RewardedAdvert";

// The amount as the shortest number that reads back the same: 1, 2.5, 1e+20.
std::string number(double amount) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough. No terminating zero is written, which is why the string is built from the
    // range.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace

void RewardedAdvert::registerOperations(engine::Operations<RewardedAdvert>& ops) {
    ops.add("ShowRewardedAd", &RewardedAdvert::ShowRewardedAd);
}

void RewardedAdvert::awake() {
    serves = ads::serveTheRun(rewardedAdvert, *this);
    if (!serves) return;
    _adUnitId = ads::setting(ads::RewardedUnitSetting, ads::RewardedUnitDefault);
    keyword = ads::setting(ads::KeywordSetting, ads::KeywordDefault);
}

void RewardedAdvert::start() {
    if (!serves) return;
    // Loads do not wait for the initialisation.
    engine::ads::MobileAds::initialize([](const engine::ads::InitializationStatus&) {});
    LoadRewardedAd();
}

void RewardedAdvert::onSceneLoaded(const engine::SceneInfo&) {
    if (serves) OnSceneLoaded();
}

void RewardedAdvert::OnSceneLoaded() {
    ContadorAnuncio = 0;
    // An advert that expired still counts as loaded here, so it is ShowRewardedAd that replaces
    // it, at the next tap.
    if (!AnuncioCargado) LoadRewardedAd();
}

void RewardedAdvert::LoadRewardedAd() {
    if (!rewardedAd.beginLoad()) return;
    engine::Log::info("Loading the rewarded ad.");
    ads::load<engine::ads::RewardedAd>(_adUnitId, keyword, *this, &RewardedAdvert::LoadCompleted);
}

void RewardedAdvert::LoadCompleted(std::shared_ptr<engine::ads::RewardedAd> ad,
                                   const std::optional<engine::ads::AdError>& error) {
    if (!rewardedAd.finishLoad(ad, error)) {
        engine::Log::error("Rewarded ad failed to load an ad with error : " + ads::describe(error));
        AnuncioCargado = false;
        return;
    }
    engine::Log::info("Rewarded ad loaded with response : " + ad->responseInfo());
    AnuncioCargado = true;
    RegisterEventHandlers(*ad);
}

void RewardedAdvert::ShowRewardedAd() {
    if (rewardedAd.showable()) {
        // The reward arrives later, so the callback holds a reference it can test instead of a
        // bare this.
        engine::Ref<RewardedAdvert> self(this);
        rewardedAd.get()->show([self](const engine::ads::Reward& reward) {
            if (RewardedAdvert* me = self.get()) me->UserEarnedReward(reward);
        });
        return;
    }
    // An advert the SDK let expire would otherwise leave the control dead for the rest of the run.
    if (rewardedAd.expired()) LoadRewardedAd();
}

void RewardedAdvert::UserEarnedReward(const engine::ads::Reward& reward) {
    engine::Log::info("Rewarded ad rewarded the user. Type: " + reward.type +
                      ", amount: " + number(reward.amount) + ".");
    // The routine runs on this object, which is kept across scene loads, so a scene change during
    // the wait does not lose the payment.
    startRoutine(TiempoParaRecibirRecompensa());
}

engine::Routine RewardedAdvert::TiempoParaRecibirRecompensa() {
    co_await engine::WaitSeconds{0.1};
    // A scene may have loaded during the wait: every step looks up the scene's canvas and game
    // manager as they are now.
    SoundManager::play(&SoundManager::SonidoRecompensa);
    // Canvas, panel and game manager are each tested by themselves, so a scene without the panel
    // still pays the coins.
    if (CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript"))
        if (engine::GameObject* panel = Requerido(canvas->PanelRecompensa, kWho, "PanelRecompensa"))
            panel->setActive(true);
    if (GameManager* gm = Requerido(GameManager::gameManager, kWho, "GameManager")) gm->RecompensaAnuncio();
    // Tests the count before this reward is added: the first reward finds 0, the second 1 and the
    // third 2, so the third switches the control off. Moving the increment above this test would
    // do so at the second.
    if (ContadorAnuncio >= 2) {
        if (CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript")) {
            if (engine::Button* control = Requerido(canvas->VerAnuncio, kWho, "VerAnuncio"))
                control->setEnabled(false);
            if (engine::Text* caption = Requerido(canvas->VerAnuncioText, kWho, "VerAnuncioText"))
                caption->setText("Cargando Anuncios");
        }
    }
    ++ContadorAnuncio;
}

void RewardedAdvert::RegisterEventHandlers(engine::ads::RewardedAd& ad) {
    ads::subscribe(ad, *this, &RewardedAdvert::ContentClosed, &RewardedAdvert::ContentFailedToOpen);
}

void RewardedAdvert::ContentClosed() {
    engine::Log::info("Rewarded ad full screen content closed.");
    // Cleared before the load, so that until the next advert arrives a scene load asks for one
    // too; beginLoad turns that request away while this load is still on its way.
    AnuncioCargado = false;
    LoadRewardedAd();
}

void RewardedAdvert::ContentFailedToOpen(const engine::ads::AdError& error) {
    engine::Log::error("Rewarded ad failed to open full screen content with error : " + error.toString());
    AnuncioCargado = false;
    LoadRewardedAd();
}
