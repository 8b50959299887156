#pragma once
// The assault-rifle skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false. The behaviour is SkinShop's.
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"
#include "Tienda/SkinShop.h"

class TiendaRifleAsaltoPerzonalizarEquipo : public SkinShop {
public:
    static inline engine::Ref<TiendaRifleAsaltoPerzonalizarEquipo> tiendaRifleAsaltoPerzonalizarEquipo;
    static inline int UltimoRifleAsaltoEquipado = 0;
    static inline bool RifleAsalto1Comprado = false;
    static inline bool RifleAsalto2Comprado = false;
    static inline bool RifleAsalto3Comprado = false;
    static inline const RunStatics runStatics{tiendaRifleAsaltoPerzonalizarEquipo, UltimoRifleAsaltoEquipado,
                                              RifleAsalto1Comprado, RifleAsalto2Comprado,
                                              RifleAsalto3Comprado};

    void awake() override { tiendaRifleAsaltoPerzonalizarEquipo = this; }
    void ComprarRifleAsalto(int Numero) { buyOrEquip(Numero); }
    void VerficarUltimoRifleAsaltoEquipado() { applyEquipped(); }

    static void registerOperations(engine::Operations<TiendaRifleAsaltoPerzonalizarEquipo>& ops) {
        ops.add("ComprarRifleAsalto", &TiendaRifleAsaltoPerzonalizarEquipo::ComprarRifleAsalto);
    }

protected:
    Item item() const override;
};
