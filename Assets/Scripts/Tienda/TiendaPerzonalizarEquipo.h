#pragma once
// The glove skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false. The behaviour is SkinShop's.
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"
#include "Tienda/SkinShop.h"

class TiendaPerzonalizarEquipo : public SkinShop {
public:
    static inline engine::Ref<TiendaPerzonalizarEquipo> tiendaPerzonalizarEquipo;
    static inline int UltimoGuanteEquipado = 0;
    static inline bool Guante1Comprado = false;
    static inline bool Guante2Comprado = false;
    static inline bool Guante3Comprado = false;
    static inline const RunStatics runStatics{tiendaPerzonalizarEquipo, UltimoGuanteEquipado, Guante1Comprado,
                                              Guante2Comprado, Guante3Comprado};

    void awake() override { tiendaPerzonalizarEquipo = this; }
    void ComprarGuantes(int Numero) { buyOrEquip(Numero); }
    void VerficarUltimoGuanteEquipado() { applyEquipped(); }

    static void registerOperations(engine::Operations<TiendaPerzonalizarEquipo>& ops) {
        ops.add("ComprarGuantes", &TiendaPerzonalizarEquipo::ComprarGuantes);
    }

protected:
    Item item() const override;
};
