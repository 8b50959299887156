#include "Tienda/TiendaScript.h"

void TiendaScript::awake() {
    tiendaScript = this;
}

void TiendaScript::TiendaBorrarPartida() {
    FusilAsaltoComprado = false;
    RifleFrancotiradorComprado = false;
    PistolaNivel = 1;
    PrecioMejorarPistola = 100;
    DanoPistola = 1.0f;
    TamanoCargador = 10;
    BalasTotales = 200;
    FusilNivel = 1;
    PrecioMejorarFusil = 100;
    DanoFusil = 0.7f;
    TamanoCargadorFusil = 30;
    BalasTotalesFusil = 150;
    RifleNivel = 1;
    PrecioMejorarRifle = 100;
    DanoRifle = 4.0f;
    TamanoCargadorRifle = 10;
    BalasTotalesRifle = 50;
}
