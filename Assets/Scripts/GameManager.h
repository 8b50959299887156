#pragma once
// The game manager: the values that belong to the whole game rather than to one scene (coins,
// record, graphics quality, mute, the advert removal and the advert pacing), and the game-wide
// commands of the menus. Every scene holds one; the values are static, so they outlive scene
// changes, and they hold the saved values once the save component has loaded (at creation,
// before any start).
//
// Coins change only through SumaMonedas and RestaMonedas, which refresh both coin labels and
// save before they return.
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

namespace engine {
class Camera;
}

class GameManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> gameManager;
    static inline bool Silenciar = false;
    static inline int Monedas = 0;
    static inline bool AnunciosEliminadosComprado = false;
    static inline float TiempoDeJuego = 0;
    static inline int CalidadGrafica = 0;
    static inline int HordaRecord = 0;
    static inline bool PrimerAnuncioVisto = false;
    static inline bool SegundoAnuncioVisto = false;
    static inline bool TercerAnuncioVisto = false;
    static inline bool CuartoAnuncioVisto = false;
    static inline const RunStatics runStatics{
        gameManager,         Silenciar,          Monedas,           AnunciosEliminadosComprado,
        TiempoDeJuego,       CalidadGrafica,     HordaRecord,       PrimerAnuncioVisto,
        SegundoAnuncioVisto, TercerAnuncioVisto, CuartoAnuncioVisto};

    // The price of removing the interstitial adverts, and what a watched rewarded advert pays.
    static constexpr int kAdvertRemovalPrice = 50000;
    static constexpr int kAdvertReward = 500;
    // The privacy page is a setting, so it can move without a new build.
    static constexpr std::string_view kPrivacyUrlSetting = "UrlPoliticaDePrivacidad";
    static constexpr std::string_view kPrivacyUrlDefault =
        "https://bodyguard.example.com/politica-de-privacidad";

    bool EsELMenu = false;
    int MonedasVisibles = 0;

    void awake() override;
    void start() override;
    void update() override;

    // A change that would leave the range of the balance stops at its limit.
    void SumaMonedas(int Cantidad);
    void RestaMonedas(int Cantidad);
    void RecompensaAnuncio();
    void ActualizarRecord(int RecordRecibido);
    // Only 0, 2 and 4 are quality levels of the game; the file is saved in every case.
    void CalidadDeGraficos(int Calidad);
    void SilenciarJuego();
    void BorrarPartida();
    void IrAlMenu();
    void ReinicarNivel();
    void ComprarQuitarAnuncios();
    void AbrirURL();
    // The advert pacing: shows an interstitial advert once enough play time has passed since the
    // last one (60 s, 90 s, 120 s, then 130 s and 120 s in turn).
    void MostrarAnuncio();

    static void registerOperations(engine::Operations<GameManager>& ops);

private:
    void setBalance(long long balance);
    void writeCoinLabels() const;
    // The advert-removal control disabled and captioned as bought. Only the menu's canvas has one:
    // at a scene's start a canvas without it is left alone, quietly.
    void markAdvertsRemoved(bool onlyWherePresent = false) const;
    void showInterstitial() const;

    engine::Ref<engine::Camera> mainCamera;
};
