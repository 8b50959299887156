#include "CargarYGuardar/CargarYGuardar.h"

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

std::optional<Datos> Datos::FromJson(std::string_view json, std::string& error) {
    auto miembros = engine::json::readObjectMembers(json);
    if (!miembros) {
        error = miembros.error;
        return std::nullopt;
    }
    Datos d;
    d.forEachField([&](std::string_view clave, auto& campo, LegacyRecord) {
        const engine::json::Scalar* s = miembros.find(clave);
        if (!s || !error.empty()) return;
        if (!Leer(*s, campo)) error = "el miembro " + std::string(clave) + " no tiene el tipo de su campo";
    });
    if (!error.empty()) return std::nullopt;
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
        engine::Log::error(
            "CargarYGuardar: falta el migrador de datos; no se convierten los archivos antiguos");
    if (primeraVez) {
        Cargar();
        primeraVez = false;
    }
}

void CargarYGuardar::Guardar() {
    if (primeraVez) {
        engine::Log::error("no se guardó la partida: todavía no se ha cargado en esta ejecución");
        return;
    }
    if (rutaArchivoJson.empty()) return;
    ArchivoDatos::EscribirEncriptado(rutaArchivoJson, DatosAGuardar::DesdeValoresActuales().ToJson());
}

void CargarYGuardar::Cargar() {
    if (rutaArchivoJson.empty() || !engine::files::exists(rutaArchivoJson)) {
        DatosAGuardar::ValoresSinArchivo().CopiarAValoresActuales();
        return;
    }
    std::string error;
    std::optional<DatosAGuardar> datos;
    if (auto texto = ArchivoDatos::LeerDesencriptado(rutaArchivoJson, error))
        datos = DatosAGuardar::FromJson(*texto, error);
    if (datos) {
        datos->CopiarAValoresActuales();
        return;
    }
    // Keep the unreadable file for whoever wants to look at it, and play on from the start values.
    auto apartado = engine::files::setAside(rutaArchivoJson, "damaged");
    engine::Log::error(
        rutaArchivoJson.string() + " no se pudo cargar (" + error + "); " +
        (apartado ? "se apartó como " + apartado->string() : std::string("no se pudo apartar")) +
        "; se empieza con los valores iniciales");
    DatosAGuardar::ValoresSinArchivo().CopiarAValoresActuales();
}
