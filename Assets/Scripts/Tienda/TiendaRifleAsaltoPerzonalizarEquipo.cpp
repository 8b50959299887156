/*
 * Supplies the assault-rifle values SkinShop works on; flag n - 1 in the list must belong to skin
 * n.
 */
#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"

#include "FPS/WeaponSkins.h"

SkinShop::Item TiendaRifleAsaltoPerzonalizarEquipo::item() const {
    return {"TiendaRifleAsaltoPerzonalizarEquipo",
            UltimoRifleAsaltoEquipado,
            {&RifleAsalto1Comprado, &RifleAsalto2Comprado, &RifleAsalto3Comprado},
            &WeaponSkins::CambiarColorRifleAsalto};
}
