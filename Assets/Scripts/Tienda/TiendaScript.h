#pragma once
// The weapon shop: buys the two larger firearms and upgrades all three. Its values are game-wide:
// they outlive scenes and go into the save file under the same names. Before the save has loaded
// they are all 0 and false.
//
// The firearms read no shop value: the shop writes damage, magazine size and total bullets into
// the firearm components of the weapon set's three weapon objects, all three when a scene has
// loaded (after every creation, before any start, so the firearm in hand loads its first
// magazine from the shop's size), again at the shop's start, and the upgraded one after each
// upgrade. A write leaves the loaded bullets alone, so it refills the reserve.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "RunStatics.h"

class TiendaScript : public engine::Behaviour {
public:
    static inline engine::Ref<TiendaScript> tiendaScript;

    static inline bool FusilAsaltoComprado = false;
    static inline bool RifleFrancotiradorComprado = false;
    static inline int PistolaNivel = 0;
    static inline int PrecioMejorarPistola = 0;
    static inline float DanoPistola = 0;
    static inline int TamanoCargador = 0;
    static inline int BalasTotales = 0;
    static inline int FusilNivel = 0;
    static inline int PrecioMejorarFusil = 0;
    static inline float DanoFusil = 0;
    static inline int TamanoCargadorFusil = 0;
    static inline int BalasTotalesFusil = 0;
    static inline int RifleNivel = 0;
    static inline int PrecioMejorarRifle = 0;
    static inline float DanoRifle = 0;
    static inline int TamanoCargadorRifle = 0;
    static inline int BalasTotalesRifle = 0;
    static inline const RunStatics runStatics{tiendaScript,
                                              FusilAsaltoComprado,
                                              RifleFrancotiradorComprado,
                                              PistolaNivel,
                                              PrecioMejorarPistola,
                                              DanoPistola,
                                              TamanoCargador,
                                              BalasTotales,
                                              FusilNivel,
                                              PrecioMejorarFusil,
                                              DanoFusil,
                                              TamanoCargadorFusil,
                                              BalasTotalesFusil,
                                              RifleNivel,
                                              PrecioMejorarRifle,
                                              DanoRifle,
                                              TamanoCargadorRifle,
                                              BalasTotalesRifle};

    static constexpr int kAssaultRiflePrice = 1000;
    static constexpr int kSniperRiflePrice = 9000;

    // ---- set in the scene. Code only ever hides the controls and locks of an owned weapon.
    engine::Ref<engine::GameObject> MetralletaBloqueada;
    engine::Ref<engine::GameObject> RifleBloqueada;
    engine::Ref<engine::GameObject> BotonComprarFusilAsalto;
    engine::Ref<engine::GameObject> BotonComprarRifleFrancotirador;
    engine::Ref<engine::Text> PistolaNivelText;
    engine::Ref<engine::Text> PrecioMejorarPistolaText;
    engine::Ref<engine::Text> DanoPistolaText;
    engine::Ref<engine::Text> TamanoCargadorText;
    engine::Ref<engine::Text> BalasTotalesText;
    engine::Ref<engine::Text> FusilNivelText;
    engine::Ref<engine::Text> PrecioMejorarFusilText;
    engine::Ref<engine::Text> DanoFusilText;
    engine::Ref<engine::Text> TamanoCargadorFusilText;
    engine::Ref<engine::Text> BalasTotalesFusilText;
    engine::Ref<engine::Text> RifleNivelText;
    engine::Ref<engine::Text> PrecioMejorarRifleText;
    engine::Ref<engine::Text> DanoRifleText;
    engine::Ref<engine::Text> TamanoCargadorRifleText;
    engine::Ref<engine::Text> BalasTotalesRifleText;
    engine::Ref<engine::GameObject> FusilBloqueadoParaMejorar;
    engine::Ref<engine::GameObject> RifleBloqueadoParaMejorar;

    void awake() override;
    void onSceneLoaded(const engine::SceneInfo& scene) override;
    void start() override;

    // Too few coins: the error sound and nothing else. Buying an owned weapon only hides its
    // buy control and lock.
    void ComprarFusilAsalto();
    void ComprarRifleFrancotirador();
    // 1 pistol, 2 assault rifle, 3 sniper rifle; any other number does nothing. Ownership is
    // not tested: the scene's upgrade locks keep an unowned weapon from being upgraded.
    void ComprarMejorarArma(int Tipo);
    // Write a panel's five labels and push its values into that weapon's firearm.
    void ActualizarMejorasPistola();
    void ActualizarMejorasFusil();
    void ActualizarRifleFrancotirador();

    // Erased progress: the seventeen values go back to the starting equipment. Writes no label
    // and saves nothing; the caller reloads the scene, whose start saves and shows them.
    void TiendaBorrarPartida();

    static void registerOperations(engine::Operations<TiendaScript>& ops);

private:
    // By weapon number, 1..3 as in ComprarMejorarArma; the buys 2 and 3 only.
    void buy(int Tipo);
    void refresh(int Tipo);
    void writeToFirearm(int Tipo);

    engine::LogOnce noFirearm_; // a scene without the weapon set says so once
};
