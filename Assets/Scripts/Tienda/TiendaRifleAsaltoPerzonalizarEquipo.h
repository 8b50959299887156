#pragma once
// The assault-rifle skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false.
#include "Engine/Core/Behaviour.h"
#include "RunStatics.h"

class TiendaRifleAsaltoPerzonalizarEquipo : public engine::Behaviour {
public:
    static inline int UltimoRifleAsaltoEquipado = 0;
    static inline bool RifleAsalto1Comprado = false;
    static inline bool RifleAsalto2Comprado = false;
    static inline bool RifleAsalto3Comprado = false;
    static inline const RunStatics runStatics{UltimoRifleAsaltoEquipado, RifleAsalto1Comprado,
                                              RifleAsalto2Comprado, RifleAsalto3Comprado};
};
