#pragma once
// The sniper-rifle skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false. The behaviour is SkinShop's.
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"
#include "Tienda/SkinShop.h"

class TiendaRifleFrancotiradorPerzonalizarEquipo : public SkinShop {
public:
    static inline engine::Ref<TiendaRifleFrancotiradorPerzonalizarEquipo>
        tiendaRifleFrancotiradorPerzonalizarEquipo;
    static inline int UltimoRifleFrancotiradorEquipado = 0;
    static inline bool RifleFrancotirador1Comprado = false;
    static inline bool RifleFrancotirador2Comprado = false;
    static inline bool RifleFrancotirador3Comprado = false;
    static inline const RunStatics runStatics{tiendaRifleFrancotiradorPerzonalizarEquipo,
                                              UltimoRifleFrancotiradorEquipado, RifleFrancotirador1Comprado,
                                              RifleFrancotirador2Comprado, RifleFrancotirador3Comprado};

    void awake() override { tiendaRifleFrancotiradorPerzonalizarEquipo = this; }
    void ComprarRifleFrancotirador(int Numero) { buyOrEquip(Numero); }
    void VerficarUltimoRifleFrancotiradorEquipado() { applyEquipped(); }

    static void registerOperations(engine::Operations<TiendaRifleFrancotiradorPerzonalizarEquipo>& ops) {
        ops.add("ComprarRifleFrancotirador",
                &TiendaRifleFrancotiradorPerzonalizarEquipo::ComprarRifleFrancotirador);
    }

protected:
    Item item() const override;
};
