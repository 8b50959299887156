#pragma once
// The weapon shop. Its values are game-wide: they outlive scenes and go into the save file under
// the same names. Before the save has loaded they are all 0 and false.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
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

    void awake() override;

    // Erased progress: the seventeen values go back to the starting equipment. Writes no label
    // and saves nothing; the caller reloads the scene, whose start saves and shows them.
    void TiendaBorrarPartida();
};
