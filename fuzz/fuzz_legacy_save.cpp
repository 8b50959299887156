// The oldest save files: any bytes, read as a .NET binary stream through the migration's binder,
// give a record or an error text, never a fault; a record comes out only as one of the six legacy
// records the binder knows, and an error is never empty.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "CargarYGuardar/LegacyDatos.h"
#include "CargarYGuardar/MigracionBinder.h"
#include "Engine/Serialization/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MigracionBinder binder;
    static const engine::nrbf::Binder enlazar = [](std::string_view assembly, std::string_view type) {
        return binder.BindToType(assembly, type);
    };
    const engine::nrbf::Result leido = engine::nrbf::readRoot(std::span(data, size), enlazar);
    if (!leido) {
        if (leido.error.empty()) std::abort();
        return 0;
    }
    if (!leido.error.empty()) std::abort();
    const std::string_view bound = leido.root->boundType;
    for (const LegacyDatos& r : {LegacyDatosBase, LegacyDatosTienda, LegacyDatosTiendaEquipo,
                                 LegacyDatosRifleFrancotirador, LegacyDatosRifleAsalto, LegacyDatosPistola})
        if (bound == r.name) return 0;
    std::abort();
}
