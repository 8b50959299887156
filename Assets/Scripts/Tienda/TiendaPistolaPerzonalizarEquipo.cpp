/*
 * Binds the pistol shop's statics to SkinShop by address, so a purchase writes straight into these
 * game-wide values.
 */
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"

#include "FPS/WeaponSkins.h"

SkinShop::Item TiendaPistolaPerzonalizarEquipo::item() const {
    return {"TiendaPistolaPerzonalizarEquipo",
            UltimaPistolaEquipado,
            {&Pistola1Comprado, &Pistola2Comprado, &Pistola3Comprado},
            &WeaponSkins::CambiarColorPistola};
}
