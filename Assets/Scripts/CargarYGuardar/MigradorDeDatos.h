#pragma once
// Converts the save files of older versions into the current "datos.json", once per
// installation; two markers in the settings store say which of the two steps has been done.
//  1. The six files of the oldest versions (one record each, in .NET binary form) become one
//     scrambled "datos.json"; they are deleted only once that file and the marker are on disk. A
//     file that cannot be read, or that holds another record than its own, is moved aside and
//     logged, and the values of the others are still converted; values of a missing file take
//     the no-file values of a new game.
//     Older files are never converted over a "datos.json" that is already there: that one holds
//     the newer progress (a run cut short after writing it, a marker that could not be saved, a
//     settings store lost since). Older files found beside it, or beside a set marker, are moved
//     aside unread (kept under a new name), and the marker is set.
//  2. A "datos.json" that a later version wrote as plain JSON is scrambled in place.
#include <optional>
#include <string_view>

#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Core/Behaviour.h"

class MigradorDeDatos : public engine::Behaviour {
public:
    static constexpr std::string_view kDatConvertedMarker = "DatosMigrados_Unificados";
    static constexpr std::string_view kJsonScrambledMarker = "JsonEncriptado";

    // Both steps, in order; each returns at once when its marker holds 1.
    void MigrarDatos();

    // The values converted in this run when "datos.json" could not be written (a full disk), so
    // that the load still brings them; nullopt otherwise.
    const std::optional<CargarYGuardar::DatosAGuardar>& unwrittenValues() const { return unwritten_; }

private:
    void MigrarDatAJson();
    void MigrarJsonPlanoAEncriptado();

    std::optional<CargarYGuardar::DatosAGuardar> unwritten_;
};
