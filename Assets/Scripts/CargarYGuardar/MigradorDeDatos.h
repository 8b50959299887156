#pragma once
// Converts the save files of older versions into the current "datos.json", once per
// installation; two markers in the settings store say which of the two steps has been done.
//  1. The six files of the oldest versions (one record each, in .NET binary form) become one
//     scrambled "datos.json"; they are deleted only once that file and the marker are on disk, so
//     a run cut short at any point leaves all of them or a finished conversion. A file that
//     cannot be read, or that holds another record than its own, is moved aside and logged, and
//     the values of the others are still converted; values of a missing file take the no-file
//     values of a new game.
//  2. A "datos.json" that a later version wrote as plain JSON is scrambled in place.
#include <string_view>

#include "Engine/Core/Behaviour.h"

class MigradorDeDatos : public engine::Behaviour {
public:
    static constexpr std::string_view MarcaDatosMigrados = "DatosMigrados_Unificados";
    static constexpr std::string_view MarcaJsonEncriptado = "JsonEncriptado";

    // Both steps, in order; each returns at once when its marker holds 1.
    void MigrarDatos();

private:
    void MigrarDatAJson();
    void MigrarJsonPlanoAEncriptado();
};
