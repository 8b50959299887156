#pragma once
// The save component. The whole saved game is "datos.json" in the private data folder: the 38
// game-wide values of the record below as compact JSON, scrambled (see ArchivoDatos.h).
//
// At its creation it converts older save files (through `migrador`) and, if it is the first save
// component of the run, loads the file into the game-wide values; creation comes before every
// start, so every start sees the loaded values. A file that exists but cannot be read is moved
// aside under a new name (never overwritten) and the game starts from the no-file values.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class MigradorDeDatos;

class CargarYGuardar : public engine::Behaviour {
public:
    // One field per saved game-wide value, named like it, in the order of the file's members.
    // A new record is all zeros and false, which is what a member missing from the file gives.
    struct DatosAGuardar {
        int Monedas = 0;
        bool AnunciosEliminadosComprado = false;
        int CalidadGrafica = 0;
        int HordaRecord = 0;
        int NumeroParaIniciar = 0;
        int UltimoGuanteEquipado = 0;
        bool Guante1Comprado = false;
        bool Guante2Comprado = false;
        bool Guante3Comprado = false;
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
        int UltimoRifleFrancotiradorEquipado = 0;
        bool RifleFrancotirador1Comprado = false;
        bool RifleFrancotirador2Comprado = false;
        bool RifleFrancotirador3Comprado = false;
        int UltimoRifleAsaltoEquipado = 0;
        bool RifleAsalto1Comprado = false;
        bool RifleAsalto2Comprado = false;
        bool RifleAsalto3Comprado = false;
        int UltimaPistolaEquipado = 0;
        bool Pistola1Comprado = false;
        bool Pistola2Comprado = false;
        bool Pistola3Comprado = false;

        bool operator==(const DatosAGuardar&) const = default;

        // A copy of the current game-wide values, each from the value of the same name.
        static DatosAGuardar DesdeValoresActuales();
        // What a game without a save file starts with: the starting equipment.
        static DatosAGuardar ValoresSinArchivo();
        // Puts every field into the game-wide value of the same name.
        void CopiarAValoresActuales() const;

        // Sets the field called `nombre` when it has the value's type; false when there is none.
        bool Asignar(std::string_view nombre, int valor);
        bool Asignar(std::string_view nombre, bool valor);
        bool Asignar(std::string_view nombre, float valor);

        // Compact JSON: every field in order, floats in the shortest form that reads back exactly.
        std::string ToJson() const;
        // Members in any order; unknown ones are ignored and missing ones stay 0 or false. A text
        // that is not one JSON object, or a member of the wrong type, gives nullopt and `error`.
        static std::optional<DatosAGuardar> FromJson(std::string_view json, std::string& error);
    };

    static inline engine::Ref<CargarYGuardar> instance;
    static inline bool primeraVez = true;

    engine::Ref<MigradorDeDatos> migrador;

    void awake() override;

    // Rewrites the whole file from the current game-wide values. Saving needs nothing of a
    // component but the path, which is the same for all of them, so it is static: a scene without
    // a save component of its own still saves to the same file. Until the file has been loaded in
    // this run nothing is written, so values not yet loaded never replace saved progress.
    static void Guardar();
    // Sets the game-wide values from the file, or to the no-file values when there is none.
    void Cargar();

private:
    // The file every save goes to, set by each save component at its creation; the scrambler is
    // ArchivoDatos::Encriptar, shared with the conversion of older files.
    static inline std::filesystem::path rutaArchivoJson;
    static inline const RunStatics runStatics{instance, primeraVez, rutaArchivoJson};
};
