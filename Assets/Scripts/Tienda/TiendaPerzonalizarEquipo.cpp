/*
 * Hands SkinShop the glove shop's saved values, with the owned flags in skin order, 1 to 3.
 */
#include "Tienda/TiendaPerzonalizarEquipo.h"

#include "FPS/WeaponSkins.h"

SkinShop::Item TiendaPerzonalizarEquipo::item() const {
    return {"TiendaPerzonalizarEquipo",
            UltimoGuanteEquipado,
            {&Guante1Comprado, &Guante2Comprado, &Guante3Comprado},
            &WeaponSkins::CambiarColorGuantes};
}
