#pragma once
// The records of the six save files that older versions of the game wrote, one per file. Each
// holds the fields of the current save record whose row in SavedFields.h names it, with the same
// names and types, so conversion goes by name.
#include <string_view>

#include "CargarYGuardar/SavedFields.h"

struct LegacyDatos {
    std::string_view name;
    LegacyRecord record;
};

inline constexpr LegacyDatos LegacyDatosBase{"LegacyDatosBase", LegacyRecord::Base};
inline constexpr LegacyDatos LegacyDatosTienda{"LegacyDatosTienda", LegacyRecord::Tienda};
inline constexpr LegacyDatos LegacyDatosTiendaEquipo{"LegacyDatosTiendaEquipo", LegacyRecord::TiendaEquipo};
inline constexpr LegacyDatos LegacyDatosRifleFrancotirador{"LegacyDatosRifleFrancotirador",
                                                           LegacyRecord::RifleFrancotirador};
inline constexpr LegacyDatos LegacyDatosRifleAsalto{"LegacyDatosRifleAsalto", LegacyRecord::RifleAsalto};
inline constexpr LegacyDatos LegacyDatosPistola{"LegacyDatosPistola", LegacyRecord::Pistola};
