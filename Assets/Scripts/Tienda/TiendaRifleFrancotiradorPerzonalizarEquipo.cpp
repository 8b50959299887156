/*
 * Ties the shared shop logic to the sniper rifle: its equipped number, its ownership flags in skin
 * order and the WeaponSkins method that receives the chosen number.
 */
#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"

#include "FPS/WeaponSkins.h"

SkinShop::Item TiendaRifleFrancotiradorPerzonalizarEquipo::item() const {
    return {"TiendaRifleFrancotiradorPerzonalizarEquipo",
            UltimoRifleFrancotiradorEquipado,
            {&RifleFrancotirador1Comprado, &RifleFrancotirador2Comprado, &RifleFrancotirador3Comprado},
            &WeaponSkins::CambiarColorRifleFrancotirador};
}
