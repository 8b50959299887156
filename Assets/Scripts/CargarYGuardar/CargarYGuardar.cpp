#include "CargarYGuardar/CargarYGuardar.h"

#include <vector>

#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/ArchivoDatos.h"
#include "CargarYGuardar/MigradorDeDatos.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/JsonRecord.h"
#include "GameManager.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"
#include "Tienda/TiendaScript.h"

using Datos = CargarYGuardar::DatosAGuardar;

namespace {

std::string Texto(int v) {
    return std::to_string(v);
}
std::string Texto(bool v) {
    return v ? "true" : "false";
}
std::string Texto(float v) {
    return engine::json::formatFloat(v);
}

bool Leer(const engine::json::Scalar& s, int& out) {
    auto v = engine::json::toInt32(s);
    if (v) out = *v;
    return v.has_value();
}
bool Leer(const engine::json::Scalar& s, bool& out) {
    if (s.kind != engine::json::Scalar::Kind::Bool) return false;
    out = s.boolean;
    return true;
}
bool Leer(const engine::json::Scalar& s, float& out) {
    auto v = engine::json::toFloat(s);
    if (v) out = *v;
    return v.has_value();
}

// "TITLE: a, b, c and 4 more" for a log line, names cut short and control characters shown as '?',
// since they come from a damaged file; "" for no names.
std::string ListaDeNombres(std::string_view titulo, const std::vector<std::string_view>& nombres) {
    if (nombres.empty()) return "";
    constexpr std::size_t kShown = 5, kLongest = 40;
    std::string out(titulo);
    out += ": ";
    for (std::size_t i = 0; i < nombres.size() && i < kShown; ++i) {
        if (i > 0) out += ", ";
        for (char c : nombres[i].substr(0, kLongest))
            out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    if (nombres.size() > kShown) out += " and " + std::to_string(nombres.size() - kShown) + " more";
    return out;
}

} // namespace

Datos Datos::DesdeValoresActuales() {
    Datos d;
#define BODYGUARD_FROM_STATIC(type, name, owner, noFile, legacy) d.name = owner::name;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_FROM_STATIC)
#undef BODYGUARD_FROM_STATIC
    return d;
}

Datos Datos::ValoresSinArchivo() {
    Datos d;
#define BODYGUARD_NO_FILE(type, name, owner, noFile, legacy) d.name = noFile;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_NO_FILE)
#undef BODYGUARD_NO_FILE
    return d;
}

void Datos::CopiarAValoresActuales() const {
#define BODYGUARD_TO_STATIC(type, name, owner, noFile, legacy) owner::name = name;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_TO_STATIC)
#undef BODYGUARD_TO_STATIC
}

std::string Datos::ToJson() const {
    std::string out = "{";
    forEachField([&](std::string_view clave, const auto& campo, LegacyRecord) {
        if (out.size() > 1) out += ',';
        out += '"';
        out += clave;
        out += "\":";
        out += Texto(campo);
    });
    out += '}';
    return out;
}

std::optional<Datos> Datos::FromJson(std::string_view json, std::string& error, std::string* extrano) {
    auto miembros = engine::json::readObjectMembers(json);
    if (!miembros) {
        error = miembros.error;
        return std::nullopt;
    }
    Datos d;
    std::vector<std::string_view> faltan;
    d.forEachField([&](std::string_view clave, auto& campo, LegacyRecord) {
        const engine::json::Scalar* s = miembros.find(clave);
        if (!s) faltan.push_back(clave);
        if (!s || !error.empty()) return;
        if (!Leer(*s, campo)) error = "the member " + std::string(clave) + " does not have its field's type";
    });
    if (!error.empty()) return std::nullopt;
    if (extrano) {
        std::vector<std::string_view> desconocidos;
        for (const engine::json::Member& m : miembros.members) {
            bool conocido = false;
            d.forEachField([&](std::string_view clave, auto&, LegacyRecord) { conocido |= clave == m.name; });
            if (!conocido) desconocidos.push_back(m.name);
        }
        *extrano = ListaDeNombres("unknown members", desconocidos);
        const std::string f = ListaDeNombres("without the members", faltan);
        if (!f.empty()) *extrano += (extrano->empty() ? "" : "; ") + f;
    }
    return d;
}

void CargarYGuardar::awake() {
    instance = this;
    // A world without a data folder keeps nothing on disk.
    const auto& carpeta = gameObject().world().dataDir();
    rutaArchivoJson = carpeta.empty() ? std::filesystem::path() : carpeta / ArchivoDatos::NombreArchivo;
    if (primeraVez && !rutaArchivoJson.empty()) engine::files::removeStaleTemporaries(rutaArchivoJson);
    if (MigradorDeDatos* m = migrador.get())
        m->MigrarDatos();
    else
        engine::Log::error("CargarYGuardar: the migrador is missing; the older files are not converted");
    if (primeraVez) {
        Cargar();
        primeraVez = false;
    }
}

void CargarYGuardar::Guardar() {
    if (primeraVez) {
        engine::Log::error("game not saved: it has not been loaded yet in this run");
        return;
    }
    if (rutaArchivoJson.empty() || keepOffFile_) return;
    ArchivoDatos::EscribirEncriptado(rutaArchivoJson, DatosAGuardar::DesdeValoresActuales().ToJson());
}

void CargarYGuardar::Cargar() {
    using engine::files::ReadFailure;
    auto sinArchivo = [this] {
        // A conversion of older files whose save could not be written still brings their values.
        const MigradorDeDatos* m = migrador.get();
        if (m && m->unwrittenValues())
            m->unwrittenValues()->CopiarAValoresActuales();
        else
            DatosAGuardar::ValoresSinArchivo().CopiarAValoresActuales();
    };
    if (rutaArchivoJson.empty()) return sinArchivo();
    const engine::files::ReadResult leido = ArchivoDatos::LeerTexto(rutaArchivoJson);
    std::string error;
    std::optional<DatosAGuardar> datos;
    switch (leido.failure) {
    case ReadFailure::Missing:
        return sinArchivo();
    case ReadFailure::CannotOpen:
        // Nothing says the save itself is damaged: it stays, and this run keeps off it.
        keepOffFile_ = true;
        engine::Log::error(rutaArchivoJson.string() + " cannot be opened (" + leido.reason +
                           "); it is left as it is, the game starts from the initial values and this "
                           "run does not save over it");
        return DatosAGuardar::ValoresSinArchivo().CopiarAValoresActuales();
    case ReadFailure::TooLarge:
        error = "larger than " + std::to_string(ArchivoDatos::kMaxBytes) + " bytes";
        break;
    case ReadFailure::Failed:
        error = "could not be read: " + leido.reason;
        break;
    case ReadFailure::None: {
        std::string extrano;
        if (auto texto = ArchivoDatos::Desencriptar(*leido.text, error))
            datos = DatosAGuardar::FromJson(*texto, error, &extrano);
        if (datos && !extrano.empty()) {
            // The values load as the file has them, but the next save would make a lost value
            // final: the bytes are kept beside it first.
            auto copia = engine::files::copyAside(rutaArchivoJson, *leido.text, "damaged");
            if (!copia) keepOffFile_ = true;
            engine::Log::error(rutaArchivoJson.string() + " loaded as it is (" + extrano + "); " +
                               (copia ? "a copy was kept as " + copia->string()
                                      : std::string("no copy could be kept, so this run does not save "
                                                    "over it")));
        }
        break;
    }
    }
    if (datos) return datos->CopiarAValoresActuales();
    // Keep the unreadable file for whoever wants to look at it, and play on from the start values.
    auto apartado = engine::files::setAside(rutaArchivoJson, "damaged");
    engine::Log::error(
        rutaArchivoJson.string() + " could not be loaded (" + error + "); " +
        (apartado ? "set aside as " + apartado->string() : std::string("it could not be set aside")) +
        "; the game starts from the initial values");
    DatosAGuardar::ValoresSinArchivo().CopiarAValoresActuales();
}
