#pragma once
// The glove skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false.
#include "Engine/Core/Behaviour.h"
#include "RunStatics.h"

class TiendaPerzonalizarEquipo : public engine::Behaviour {
public:
    static inline int UltimoGuanteEquipado = 0;
    static inline bool Guante1Comprado = false;
    static inline bool Guante2Comprado = false;
    static inline bool Guante3Comprado = false;
    static inline const RunStatics runStatics{UltimoGuanteEquipado, Guante1Comprado, Guante2Comprado,
                                              Guante3Comprado};
};
