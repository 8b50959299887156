/*
 * Keeps the coin balance, the horde record, the graphics quality and the advert state, and carries
 * changes to the screen and the save file. Coin changes pass through setBalance(), which limits,
 * shows and saves them in one step. Leaving or restarting a level first runs the advert rules,
 * which work on the play time gathered in update(). Starting a scene applies the stored values
 * again and saves them, so they must be in place before start() runs.
 */
#include "GameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Ads/InterstitialAdvert.h"
#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Browser.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"
#include "Tienda/TiendaScript.h"

namespace {
constexpr std::string_view kWho = "GameManager";
}

void GameManager::registerOperations(engine::Operations<GameManager>& ops) {
    ops.add("SumaMonedas", &GameManager::SumaMonedas);
    ops.add("RestaMonedas", &GameManager::RestaMonedas);
    ops.add("RecompensaAnuncio", &GameManager::RecompensaAnuncio);
    ops.add("ActualizarRecord", &GameManager::ActualizarRecord);
    ops.add("CalidadDeGraficos", &GameManager::CalidadDeGraficos);
    ops.add("SilenciarJuego", &GameManager::SilenciarJuego);
    ops.add("BorrarPartida", &GameManager::BorrarPartida);
    ops.add("IrAlMenu", &GameManager::IrAlMenu);
    ops.add("ReinicarNivel", &GameManager::ReinicarNivel);
    ops.add("ComprarQuitarAnuncios", &GameManager::ComprarQuitarAnuncios);
    ops.add("AbrirURL", &GameManager::AbrirURL);
    ops.add("MostrarAnuncio", &GameManager::MostrarAnuncio);
}

void GameManager::awake() {
    gameManager = this;
    engine::Time::setTargetFrameRate(60);
    mainCamera = engine::Camera::main();
}

void GameManager::start() {
    MonedasVisibles = Monedas;
    writeCoinLabels();
    // Passes true because a scene may lack the purchase widgets, which is no error when nobody has
    // pressed the button.
    if (AnunciosEliminadosComprado) markAdvertsRemoved(true);
    // Applies the saved quality and, through it, saves: every scene start rewrites the file.
    CalidadDeGraficos(CalidadGrafica);
    if (EnemySpawner* spawner = Requerido(EnemySpawner::enemySpawner, kWho, "EnemySpawner"))
        spawner->CargarRecord(HordaRecord);
    if (gameObject().world().activeScene().name == "Menu") EsELMenu = true;
}

void GameManager::update() {
    // Play time for the advert pacing: never in the menu, never once the adverts are removed.
    if (!AnunciosEliminadosComprado && !EsELMenu) TiempoDeJuego += engine::Time::deltaTime();
}

void GameManager::SumaMonedas(int Cantidad) {
    setBalance(static_cast<long long>(Monedas) + Cantidad);
}

void GameManager::RestaMonedas(int Cantidad) {
    setBalance(static_cast<long long>(Monedas) - Cantidad);
}

// The sum arrives in 64 bits so that it cannot wrap before it is limited: 2147483600 plus 100 is
// stored as 2147483647. A negative balance is let through; whether the player can afford something
// is for the caller to check, as ComprarQuitarAnuncios() does.
void GameManager::setBalance(long long balance) {
    constexpr long long lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long long highest = std::numeric_limits<std::int32_t>::max();
    if (balance < lowest || balance > highest)
        engine::Log::error("GameManager: the coin balance stays at its limit");
    Monedas = static_cast<int>(std::clamp(balance, lowest, highest));
    MonedasVisibles = Monedas;
    writeCoinLabels();
    CargarYGuardar::Guardar();
}

void GameManager::writeCoinLabels() const {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript");
    if (!canvas) return;
    const std::string text = ": " + std::to_string(Monedas);
    if (engine::Text* t = Requerido(canvas->MonedasText, kWho, "MonedasText")) t->setText(text);
    if (engine::Text* t = Requerido(canvas->MonedasTiendaText, kWho, "MonedasTiendaText")) t->setText(text);
}

void GameManager::markAdvertsRemoved(bool onlyWherePresent) const {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript");
    if (!canvas) return;
    // Returns quietly only when both widgets are absent. If one of them exists, both are still
    // asked for below.
    if (onlyWherePresent && !canvas->BotonComprarQuitarAnuncios && !canvas->TextoEliminarAnuncios) return;
    if (engine::Button* b = Requerido(canvas->BotonComprarQuitarAnuncios, kWho, "BotonComprarQuitarAnuncios"))
        b->setInteractable(false);
    if (engine::Text* t = Requerido(canvas->TextoEliminarAnuncios, kWho, "TextoEliminarAnuncios"))
        t->setText("Anuncios Eliminados");
}

// Watching a rewarded advert also restarts the play time, so the next interstitial has its full
// wait ahead of it.
void GameManager::RecompensaAnuncio() {
    SumaMonedas(kAdvertReward);
    TiempoDeJuego = 0;
}

void GameManager::ActualizarRecord(int RecordRecibido) {
    HordaRecord = RecordRecibido;
    CargarYGuardar::Guardar();
}

// Accepts only levels 0, 2 and 4. Any other number, such as 3, leaves the current quality in
// force, but the save still happens.
void GameManager::CalidadDeGraficos(int Calidad) {
    if (Calidad == 0 || Calidad == 2 || Calidad == 4) {
        CalidadGrafica = Calidad;
        engine::QualitySettings::setQualityLevel(Calidad, true);
    }
    CargarYGuardar::Guardar();
}

// Each call flips the state, so two calls cancel out. The choice is not saved here.
void GameManager::SilenciarJuego() {
    Silenciar = !Silenciar;
    engine::AudioListener::setPause(Silenciar);
}

void GameManager::BorrarPartida() {
    AnunciosEliminadosComprado = false;
    // Assigned directly, since setBalance() would save and rewrite the labels at once. The horde
    // record and the graphics quality are not touched by this method.
    Monedas = 0;
    if (TiendaScript* shop = Requerido(TiendaScript::tiendaScript, kWho, "TiendaScript"))
        shop->TiendaBorrarPartida();
    // Nothing is saved here: the reloaded scene's game manager saves at its start.
    engine::World& world = gameObject().world();
    world.loadScene(world.activeScene().buildIndex);
}

void GameManager::IrAlMenu() {
    engine::Time::setTimeScale(1);
    if (EnemySpawner* spawner = Requerido(EnemySpawner::enemySpawner, kWho, "EnemySpawner"))
        spawner->ResetHordasActuales();
    // Comes before the load, while this scene's advert object can still be asked.
    MostrarAnuncio();
    gameObject().world().loadScene("Menu");
}

void GameManager::ReinicarNivel() {
    MostrarAnuncio();
    engine::World& world = gameObject().world();
    world.loadScene(world.activeScene().buildIndex);
}

void GameManager::ComprarQuitarAnuncios() {
    // A repeated purchase costs nothing and only brings the button and its text up to date.
    if (AnunciosEliminadosComprado) {
        markAdvertsRemoved();
        return;
    }
    if (Monedas < kAdvertRemovalPrice) {
        SoundManager::play(&SoundManager::SonidoError);
        return;
    }
    SoundManager::play(&SoundManager::SonidoKaching);
    // Set before the coins are taken because RestaMonedas() saves: that save then holds the
    // purchase and the payment together, never the payment alone.
    AnunciosEliminadosComprado = true;
    RestaMonedas(kAdvertRemovalPrice);
    markAdvertsRemoved();
    // With the flag set, update() stops counting. Clearing the total also drops time already
    // gathered, which could otherwise still bring up one advert.
    TiempoDeJuego = 0;
    CargarYGuardar::Guardar();
}

void GameManager::AbrirURL() {
    std::string url =
        engine::Settings::of(gameObject().world()).getString(kPrivacyUrlSetting, kPrivacyUrlDefault);
    // Only a web address may come from the settings: anything else would open something else.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        engine::Log::error("GameManager: the setting " + std::string(kPrivacyUrlSetting) +
                           " is not a web address; the default one opens");
        url = kPrivacyUrlDefault;
    }
    engine::Browser::open(url);
}

// Each rule waits for the flags of those before it, so the waits run 60, 90, then 120 s. Time
// beyond a threshold is not carried over: a first call at 200 s shows the first advert, and the
// second needs 90 new seconds.
void GameManager::MostrarAnuncio() {
    // A rule that fires sets play time back to 0 before the next is tried, so one call shows at
    // most one advert. The advert counts as shown once it is asked for, ready or not.
    if (TiempoDeJuego >= 60.f && !PrimerAnuncioVisto) {
        engine::Log::info("Primer Anuncio Visto");
        TiempoDeJuego = 0;
        PrimerAnuncioVisto = true;
        showInterstitial();
    }
    if (TiempoDeJuego >= 90.f && !SegundoAnuncioVisto && PrimerAnuncioVisto) {
        engine::Log::info("segundo Anuncio Visto");
        TiempoDeJuego = 0;
        SegundoAnuncioVisto = true;
        showInterstitial();
    }
    if (TiempoDeJuego >= 120.f && !TercerAnuncioVisto && SegundoAnuncioVisto && PrimerAnuncioVisto) {
        engine::Log::info("tercer Anuncio Visto");
        TiempoDeJuego = 0;
        TercerAnuncioVisto = true;
        showInterstitial();
    }
    // From here on the cycle alternates 120 s and 130 s.
    if (TiempoDeJuego >= 130.f && !CuartoAnuncioVisto && TercerAnuncioVisto && SegundoAnuncioVisto &&
        PrimerAnuncioVisto) {
        engine::Log::info("Cuarto Anuncio Visto");
        TiempoDeJuego = 0;
        showInterstitial();
        // Clearing the third flag makes the 120 s rule ready again and blocks this one until that
        // rule has fired. The first two flags stay set, so the 60 s and 90 s rules do not return.
        TercerAnuncioVisto = false;
        CuartoAnuncioVisto = false;
    }
}

void GameManager::showInterstitial() const {
    // Both callers load their scene next, advert or not.
    if (InterstitialAdvert* advert =
            Requerido(InterstitialAdvert::interstitialAdvert, kWho, "InterstitialAdvert"))
        advert->ShowAd();
}
