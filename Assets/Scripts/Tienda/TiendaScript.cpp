#include "Tienda/TiendaScript.h"

#include "CargarYGuardar/CargarYGuardar.h"

void TiendaScript::awake() {
    tiendaScript = this;
}

void TiendaScript::TiendaBorrarPartida() {
    // The weapon values a new game starts with are the save's no-file defaults.
    const auto d = CargarYGuardar::DatosAGuardar::ValoresSinArchivo();
    FusilAsaltoComprado = d.FusilAsaltoComprado;
    RifleFrancotiradorComprado = d.RifleFrancotiradorComprado;
    PistolaNivel = d.PistolaNivel;
    PrecioMejorarPistola = d.PrecioMejorarPistola;
    DanoPistola = d.DanoPistola;
    TamanoCargador = d.TamanoCargador;
    BalasTotales = d.BalasTotales;
    FusilNivel = d.FusilNivel;
    PrecioMejorarFusil = d.PrecioMejorarFusil;
    DanoFusil = d.DanoFusil;
    TamanoCargadorFusil = d.TamanoCargadorFusil;
    BalasTotalesFusil = d.BalasTotalesFusil;
    RifleNivel = d.RifleNivel;
    PrecioMejorarRifle = d.PrecioMejorarRifle;
    DanoRifle = d.DanoRifle;
    TamanoCargadorRifle = d.TamanoCargadorRifle;
    BalasTotalesRifle = d.BalasTotalesRifle;
}
