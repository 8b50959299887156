#pragma once
// The sniper-rifle skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false.
#include "Engine/Core/Behaviour.h"
#include "RunStatics.h"

class TiendaRifleFrancotiradorPerzonalizarEquipo : public engine::Behaviour {
public:
    static inline int UltimoRifleFrancotiradorEquipado = 0;
    static inline bool RifleFrancotirador1Comprado = false;
    static inline bool RifleFrancotirador2Comprado = false;
    static inline bool RifleFrancotirador3Comprado = false;
    static inline const RunStatics runStatics{UltimoRifleFrancotiradorEquipado, RifleFrancotirador1Comprado,
                                              RifleFrancotirador2Comprado, RifleFrancotirador3Comprado};
};
