#pragma once
// The records of the six save files that older versions of the game wrote, one per file, each a
// plain record whose fields are named and typed like the same fields of the current save record.
// CadaCampo visits the fields in declaration order, so conversion can go by name.
#include <string_view>

struct LegacyDatosBase {
    static constexpr std::string_view Nombre = "LegacyDatosBase";
    int Monedas = 0;
    bool AnunciosEliminadosComprado = false;
    int CalidadGrafica = 0;
    int HordaRecord = 0;

    template <class F>
    void CadaCampo(F&& f) {
        f("Monedas", Monedas);
        f("AnunciosEliminadosComprado", AnunciosEliminadosComprado);
        f("CalidadGrafica", CalidadGrafica);
        f("HordaRecord", HordaRecord);
    }
};

struct LegacyDatosTienda {
    static constexpr std::string_view Nombre = "LegacyDatosTienda";
    bool FusilAsaltoComprado = false;
    bool RifleFrancotiradorComprado = false;
    int PistolaNivel = 0;
    int PrecioMejorarPistola = 0;
    float DanoPistola = 0;
    int TamanoCargador = 0;
    int BalasTotales = 0;
    int FusilNivel = 0;
    int PrecioMejorarFusil = 0;
    float DanoFusil = 0;
    int TamanoCargadorFusil = 0;
    int BalasTotalesFusil = 0;
    int RifleNivel = 0;
    int PrecioMejorarRifle = 0;
    float DanoRifle = 0;
    int TamanoCargadorRifle = 0;
    int BalasTotalesRifle = 0;

    template <class F>
    void CadaCampo(F&& f) {
        f("FusilAsaltoComprado", FusilAsaltoComprado);
        f("RifleFrancotiradorComprado", RifleFrancotiradorComprado);
        f("PistolaNivel", PistolaNivel);
        f("PrecioMejorarPistola", PrecioMejorarPistola);
        f("DanoPistola", DanoPistola);
        f("TamanoCargador", TamanoCargador);
        f("BalasTotales", BalasTotales);
        f("FusilNivel", FusilNivel);
        f("PrecioMejorarFusil", PrecioMejorarFusil);
        f("DanoFusil", DanoFusil);
        f("TamanoCargadorFusil", TamanoCargadorFusil);
        f("BalasTotalesFusil", BalasTotalesFusil);
        f("RifleNivel", RifleNivel);
        f("PrecioMejorarRifle", PrecioMejorarRifle);
        f("DanoRifle", DanoRifle);
        f("TamanoCargadorRifle", TamanoCargadorRifle);
        f("BalasTotalesRifle", BalasTotalesRifle);
    }
};

struct LegacyDatosTiendaEquipo {
    static constexpr std::string_view Nombre = "LegacyDatosTiendaEquipo";
    int UltimoGuanteEquipado = 0;
    bool Guante1Comprado = false;
    bool Guante2Comprado = false;
    bool Guante3Comprado = false;

    template <class F>
    void CadaCampo(F&& f) {
        f("UltimoGuanteEquipado", UltimoGuanteEquipado);
        f("Guante1Comprado", Guante1Comprado);
        f("Guante2Comprado", Guante2Comprado);
        f("Guante3Comprado", Guante3Comprado);
    }
};

struct LegacyDatosRifleFrancotirador {
    static constexpr std::string_view Nombre = "LegacyDatosRifleFrancotirador";
    int UltimoRifleFrancotiradorEquipado = 0;
    bool RifleFrancotirador1Comprado = false;
    bool RifleFrancotirador2Comprado = false;
    bool RifleFrancotirador3Comprado = false;

    template <class F>
    void CadaCampo(F&& f) {
        f("UltimoRifleFrancotiradorEquipado", UltimoRifleFrancotiradorEquipado);
        f("RifleFrancotirador1Comprado", RifleFrancotirador1Comprado);
        f("RifleFrancotirador2Comprado", RifleFrancotirador2Comprado);
        f("RifleFrancotirador3Comprado", RifleFrancotirador3Comprado);
    }
};

struct LegacyDatosRifleAsalto {
    static constexpr std::string_view Nombre = "LegacyDatosRifleAsalto";
    int UltimoRifleAsaltoEquipado = 0;
    bool RifleAsalto1Comprado = false;
    bool RifleAsalto2Comprado = false;
    bool RifleAsalto3Comprado = false;

    template <class F>
    void CadaCampo(F&& f) {
        f("UltimoRifleAsaltoEquipado", UltimoRifleAsaltoEquipado);
        f("RifleAsalto1Comprado", RifleAsalto1Comprado);
        f("RifleAsalto2Comprado", RifleAsalto2Comprado);
        f("RifleAsalto3Comprado", RifleAsalto3Comprado);
    }
};

struct LegacyDatosPistola {
    static constexpr std::string_view Nombre = "LegacyDatosPistola";
    int UltimaPistolaEquipado = 0;
    bool Pistola1Comprado = false;
    bool Pistola2Comprado = false;
    bool Pistola3Comprado = false;

    template <class F>
    void CadaCampo(F&& f) {
        f("UltimaPistolaEquipado", UltimaPistolaEquipado);
        f("Pistola1Comprado", Pistola1Comprado);
        f("Pistola2Comprado", Pistola2Comprado);
        f("Pistola3Comprado", Pistola3Comprado);
    }
};
