#pragma once
// The pistol skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false.
#include "Engine/Core/Behaviour.h"
#include "RunStatics.h"

class TiendaPistolaPerzonalizarEquipo : public engine::Behaviour {
public:
    static inline int UltimaPistolaEquipado = 0;
    static inline bool Pistola1Comprado = false;
    static inline bool Pistola2Comprado = false;
    static inline bool Pistola3Comprado = false;
    static inline const RunStatics runStatics{UltimaPistolaEquipado, Pistola1Comprado, Pistola2Comprado,
                                              Pistola3Comprado};
};
