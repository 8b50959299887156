#include "CargarYGuardar/MigracionBinder.h"

#include <array>
#include <utility>

#include "CargarYGuardar/LegacyDatos.h"

std::optional<std::string> MigracionBinder::BindToType(std::string_view, std::string_view typeName) const {
    // The first text that the stored name contains decides; whatever stands around it (a
    // namespace in front, say) does not matter.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBindings = {{
        {"CargarYGuardarTiendaPerzonalizarEquipo+DatosAGuardar", LegacyDatosTiendaEquipo.name},
        {"CargarYGuardarTienda+DatosAGuardar", LegacyDatosTienda.name},
        {"CargarYGuardarRifleFrancotiradorPerzonalizarEquipo+DatosAGuardar",
         LegacyDatosRifleFrancotirador.name},
        {"CargarYGuardarRifleAsaltoPerzonalizarEquipo+DatosAGuardar", LegacyDatosRifleAsalto.name},
        {"CargarYGuardarPistolaPerzonalizarEquipo+DatosAGuardar", LegacyDatosPistola.name},
        {"CargarYGuardar+DatosAGuardar", LegacyDatosBase.name},
    }};
    for (const auto& [text, record] : kBindings)
        if (typeName.find(text) != std::string_view::npos) return std::string(record);
    return std::nullopt;
}
