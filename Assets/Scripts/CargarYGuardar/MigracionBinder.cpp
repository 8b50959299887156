#include "CargarYGuardar/MigracionBinder.h"

#include <array>
#include <utility>

#include "CargarYGuardar/LegacyDatos.h"

std::optional<std::string> MigracionBinder::BindToType(std::string_view, std::string_view typeName) const {
    // The first text that the stored name contains decides; whatever stands around it (a
    // namespace in front, say) does not matter.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> tabla = {{
        {"CargarYGuardarTiendaPerzonalizarEquipo+DatosAGuardar", LegacyDatosTiendaEquipo.Nombre},
        {"CargarYGuardarTienda+DatosAGuardar", LegacyDatosTienda.Nombre},
        {"CargarYGuardarRifleFrancotiradorPerzonalizarEquipo+DatosAGuardar",
         LegacyDatosRifleFrancotirador.Nombre},
        {"CargarYGuardarRifleAsaltoPerzonalizarEquipo+DatosAGuardar", LegacyDatosRifleAsalto.Nombre},
        {"CargarYGuardarPistolaPerzonalizarEquipo+DatosAGuardar", LegacyDatosPistola.Nombre},
        {"CargarYGuardar+DatosAGuardar", LegacyDatosBase.Nombre},
    }};
    for (const auto& [contiene, registro] : tabla)
        if (typeName.find(contiene) != std::string_view::npos) return std::string(registro);
    return std::nullopt;
}
