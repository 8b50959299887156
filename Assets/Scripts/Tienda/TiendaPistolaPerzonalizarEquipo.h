#pragma once
// The pistol skin shop. Which skin is equipped and which are owned is game-wide and saved; before
// the save has loaded the values are 0 and false. The behaviour is SkinShop's.
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"
#include "Tienda/SkinShop.h"

class TiendaPistolaPerzonalizarEquipo : public SkinShop {
public:
    static inline engine::Ref<TiendaPistolaPerzonalizarEquipo> tiendaPistolaPerzonalizarEquipo;
    static inline int UltimaPistolaEquipado = 0;
    static inline bool Pistola1Comprado = false;
    static inline bool Pistola2Comprado = false;
    static inline bool Pistola3Comprado = false;
    static inline const RunStatics runStatics{tiendaPistolaPerzonalizarEquipo, UltimaPistolaEquipado,
                                              Pistola1Comprado, Pistola2Comprado, Pistola3Comprado};

    void awake() override { tiendaPistolaPerzonalizarEquipo = this; }
    void ComprarPistola(int Numero) { buyOrEquip(Numero); }
    void VerficarUltimaPistolaEquipado() { applyEquipped(); }

    static void registerOperations(engine::Operations<TiendaPistolaPerzonalizarEquipo>& ops) {
        ops.add("ComprarPistola", &TiendaPistolaPerzonalizarEquipo::ComprarPistola);
    }

protected:
    Item item() const override;
};
