// The canvas's flow: the talk notification at every start, the difficulty choice with the turn of
// the levels, the job start, the game over, the restart, the donkey purchase, the tap bonus and
// the watch-advert control.
#include <string>

#include "Ads/RewardedAdvert.h"
#include "Burro/BurroManager.h"
#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Image.h"
#include "GameManager.h"
#include "Persona/ClientesManager.h"
#include "Requerido.h"

namespace {

constexpr const char* kTalkNotice = "Habla con la persona para iniciar el trabajo";
constexpr const char* kJobStartNotice = "Los enemigos ya vienen, prepárate";
constexpr const char* kEndlessGameOver =
    "Llegaste bastante lejos o no? Puedes revisar tu puntuación en la tabla de récords :)";
constexpr engine::Color kJobStartNoticeColour{0.6784314f, 0.078431375f, 0.f, 0.78431374f};
constexpr int kLevelCount = 6;

EnemySpawner* spawner() {
    return Requerido(EnemySpawner::enemySpawner, "CanvasScript", "EnemySpawner");
}

GameManager* gameManager() {
    return Requerido(GameManager::gameManager, "CanvasScript", "GameManager");
}

void setShown(const engine::Ref<engine::GameObject>& o, bool shown, const char* name) {
    if (engine::GameObject* p = Requerido(o, "CanvasScript", name)) p->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& t, const char* text, const char* name) {
    if (engine::Text* p = Requerido(t, "CanvasScript", name)) p->setText(text);
}

// Shows the notification panel with `text`.
void notify(const CanvasScript& canvas, const char* text) {
    setShown(canvas.PanelNotificacion, true, "PanelNotificacion");
    setText(canvas.NotificacionText, text, "NotificacionText");
}

} // namespace

void CanvasScript::showTalkNotice() {
    notify(*this, kTalkNotice); // in the colour the scene gives the panel
}

void CanvasScript::DefineDificultad(int NumeroDificultad) {
    if (EnemySpawner* s = spawner()) s->DefinidorDeDificultad(NumeroDificultad);
    startRoutine(TiempoSeleccionaNivel());
}

engine::Routine CanvasScript::TiempoSeleccionaNivel() {
    // Only a damaged save holds a number below 1: it starts again from the first level too.
    if (NumeroParaIniciar <= 0 || NumeroParaIniciar > kLevelCount) NumeroParaIniciar = 1;
    CargarYGuardar::Guardar(); // the file holds the level about to load
    co_await engine::WaitSeconds{0.5};
    gameObject().world().loadScene("Nivel" + std::to_string(NumeroParaIniciar));
    NumeroParaIniciar += 1;
}

void CanvasScript::IniciaHorda() {
    if (EnemySpawner* s = spawner()) s->SpawnEnemy();
    // The talk zone stops reporting the player, so the talk control stays hidden.
    if (ClientesManager* m = Requerido(ClientesManager::clientesManager, "CanvasScript", "ClientesManager")) {
        if (auto* zone = m->gameObject().getComponent<engine::BoxCollider>())
            zone->setEnabled(false);
        else
            engine::Log::error("CanvasScript: the client has no talk zone to switch off");
    }
    setShown(BotonHablarCliente, false, "BotonHablarCliente");
    setShown(SaludCliente, true, "SaludCliente");
    setShown(PanelNotificacion, true, "PanelNotificacion");
    if (engine::GameObject* panel = PanelNotificacion.get())
        if (auto* image = panel->getComponent<engine::Image>()) image->setColor(kJobStartNoticeColour);
    setText(NotificacionText, kJobStartNotice, "NotificacionText");
    startRoutine(TiempoDesaparece());
}

engine::Routine CanvasScript::TiempoDesaparece() {
    co_await engine::WaitSeconds{5};
    setShown(PanelNotificacion, false, "PanelNotificacion");
}

void CanvasScript::GameOver() {
    startRoutine(TiempoPantallaGameOver());
}

engine::Routine CanvasScript::TiempoPantallaGameOver() {
    co_await engine::WaitSeconds{2.5};
    setShown(PanelDialogo, true, "PanelDialogo");
    setShown(DialogoGameOver, true, "DialogoGameOver");
    if (EnemySpawner* s = spawner(); s && s->DificultadInfinita)
        setText(DescripcionGameOverText, kEndlessGameOver, "DescripcionGameOverText");
}

void CanvasScript::GMReiniciarNivel() {
    engine::World& world = gameObject().world();
    world.loadScene(world.activeScene().buildIndex);
}

void CanvasScript::ComprarBurroBailarin() {
    if (GameManager::Monedas < kDonkeyPrice) return; // silently: no sound, no text
    // Without a donkey to make, the coins and the controls stay as they are.
    BurroManager* b = Requerido(BurroManager::burroManager, "CanvasScript", "BurroManager");
    if (!b) return;
    if (!b->BurroPrefab) {
        engine::Log::error("CanvasScript: BurroManager has no BurroPrefab; the donkey is not sold");
        return;
    }
    engine::Time::setTimeScale(1);
    setShown(PanelArmas, false, "PanelArmas");
    setShown(ComprarBurro, false, "ComprarBurro");
    if (GameManager* gm = gameManager()) gm->RestaMonedas(kDonkeyPrice);
    b->InstanciarBurro();
}

void CanvasScript::TrucoPoliticas() {
    Cont += 1;
    // Exactly at the fifteenth: taps that come before the reload takes effect pay nothing more.
    if (Cont != kTrickTaps) return;
    if (GameManager* gm = gameManager()) gm->SumaMonedas(kTrickPrize);
    engine::World& world = gameObject().world();
    world.loadScene(world.activeScene().buildIndex);
}

void CanvasScript::RewardedAdvertShowRewardedAd() {
    if (RewardedAdvert* ad = Requerido(RewardedAdvert::rewardedAdvert, "CanvasScript", "RewardedAdvert"))
        ad->ShowRewardedAd();
}

void CanvasScript::registerFlow(engine::Operations<CanvasScript>& ops) {
    ops.add("DefineDificultad", &CanvasScript::DefineDificultad);
    ops.add("TiempoSeleccionaNivel", &CanvasScript::TiempoSeleccionaNivel);
    ops.add("IniciaHorda", &CanvasScript::IniciaHorda);
    ops.add("TiempoDesaparece", &CanvasScript::TiempoDesaparece);
    ops.add("GameOver", &CanvasScript::GameOver);
    ops.add("TiempoPantallaGameOver", &CanvasScript::TiempoPantallaGameOver);
    ops.add("GMReiniciarNivel", &CanvasScript::GMReiniciarNivel);
    ops.add("ComprarBurroBailarin", &CanvasScript::ComprarBurroBailarin);
    ops.add("TrucoPoliticas", &CanvasScript::TrucoPoliticas);
    ops.add("RewardedAdvertShowRewardedAd", &CanvasScript::RewardedAdvertShowRewardedAd);
}
