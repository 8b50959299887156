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

// The one list of the saved values: key, field of the record, and the game-wide value it mirrors,
// in the order of the file. `Record` may be const, for the visits that only read the record.
template <class Record, class F>
void CadaCampo(Record& d, F&& f) {
    f("Monedas", d.Monedas, GameManager::Monedas);
    f("AnunciosEliminadosComprado", d.AnunciosEliminadosComprado, GameManager::AnunciosEliminadosComprado);
    f("CalidadGrafica", d.CalidadGrafica, GameManager::CalidadGrafica);
    f("HordaRecord", d.HordaRecord, GameManager::HordaRecord);
    f("NumeroParaIniciar", d.NumeroParaIniciar, CanvasScript::NumeroParaIniciar);
    f("UltimoGuanteEquipado", d.UltimoGuanteEquipado, TiendaPerzonalizarEquipo::UltimoGuanteEquipado);
    f("Guante1Comprado", d.Guante1Comprado, TiendaPerzonalizarEquipo::Guante1Comprado);
    f("Guante2Comprado", d.Guante2Comprado, TiendaPerzonalizarEquipo::Guante2Comprado);
    f("Guante3Comprado", d.Guante3Comprado, TiendaPerzonalizarEquipo::Guante3Comprado);
    f("FusilAsaltoComprado", d.FusilAsaltoComprado, TiendaScript::FusilAsaltoComprado);
    f("RifleFrancotiradorComprado", d.RifleFrancotiradorComprado, TiendaScript::RifleFrancotiradorComprado);
    f("PistolaNivel", d.PistolaNivel, TiendaScript::PistolaNivel);
    f("PrecioMejorarPistola", d.PrecioMejorarPistola, TiendaScript::PrecioMejorarPistola);
    f("DanoPistola", d.DanoPistola, TiendaScript::DanoPistola);
    f("TamanoCargador", d.TamanoCargador, TiendaScript::TamanoCargador);
    f("BalasTotales", d.BalasTotales, TiendaScript::BalasTotales);
    f("FusilNivel", d.FusilNivel, TiendaScript::FusilNivel);
    f("PrecioMejorarFusil", d.PrecioMejorarFusil, TiendaScript::PrecioMejorarFusil);
    f("DanoFusil", d.DanoFusil, TiendaScript::DanoFusil);
    f("TamanoCargadorFusil", d.TamanoCargadorFusil, TiendaScript::TamanoCargadorFusil);
    f("BalasTotalesFusil", d.BalasTotalesFusil, TiendaScript::BalasTotalesFusil);
    f("RifleNivel", d.RifleNivel, TiendaScript::RifleNivel);
    f("PrecioMejorarRifle", d.PrecioMejorarRifle, TiendaScript::PrecioMejorarRifle);
    f("DanoRifle", d.DanoRifle, TiendaScript::DanoRifle);
    f("TamanoCargadorRifle", d.TamanoCargadorRifle, TiendaScript::TamanoCargadorRifle);
    f("BalasTotalesRifle", d.BalasTotalesRifle, TiendaScript::BalasTotalesRifle);
    f("UltimoRifleFrancotiradorEquipado", d.UltimoRifleFrancotiradorEquipado,
      TiendaRifleFrancotiradorPerzonalizarEquipo::UltimoRifleFrancotiradorEquipado);
    f("RifleFrancotirador1Comprado", d.RifleFrancotirador1Comprado,
      TiendaRifleFrancotiradorPerzonalizarEquipo::RifleFrancotirador1Comprado);
    f("RifleFrancotirador2Comprado", d.RifleFrancotirador2Comprado,
      TiendaRifleFrancotiradorPerzonalizarEquipo::RifleFrancotirador2Comprado);
    f("RifleFrancotirador3Comprado", d.RifleFrancotirador3Comprado,
      TiendaRifleFrancotiradorPerzonalizarEquipo::RifleFrancotirador3Comprado);
    f("UltimoRifleAsaltoEquipado", d.UltimoRifleAsaltoEquipado,
      TiendaRifleAsaltoPerzonalizarEquipo::UltimoRifleAsaltoEquipado);
    f("RifleAsalto1Comprado", d.RifleAsalto1Comprado,
      TiendaRifleAsaltoPerzonalizarEquipo::RifleAsalto1Comprado);
    f("RifleAsalto2Comprado", d.RifleAsalto2Comprado,
      TiendaRifleAsaltoPerzonalizarEquipo::RifleAsalto2Comprado);
    f("RifleAsalto3Comprado", d.RifleAsalto3Comprado,
      TiendaRifleAsaltoPerzonalizarEquipo::RifleAsalto3Comprado);
    f("UltimaPistolaEquipado", d.UltimaPistolaEquipado,
      TiendaPistolaPerzonalizarEquipo::UltimaPistolaEquipado);
    f("Pistola1Comprado", d.Pistola1Comprado, TiendaPistolaPerzonalizarEquipo::Pistola1Comprado);
    f("Pistola2Comprado", d.Pistola2Comprado, TiendaPistolaPerzonalizarEquipo::Pistola2Comprado);
    f("Pistola3Comprado", d.Pistola3Comprado, TiendaPistolaPerzonalizarEquipo::Pistola3Comprado);
}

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

template <class T>
bool AsignarCampo(Datos& d, std::string_view nombre, T valor) {
    bool hecho = false;
    CadaCampo(d, [&](std::string_view clave, auto& campo, auto&) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(campo)>, T>) {
            if (clave == nombre) {
                campo = valor;
                hecho = true;
            }
        }
    });
    return hecho;
}

} // namespace

Datos Datos::DesdeValoresActuales() {
    Datos d;
    CadaCampo(d, [](std::string_view, auto& campo, auto& valor) { campo = valor; });
    return d;
}

Datos Datos::ValoresSinArchivo() {
    Datos d;
    d.CalidadGrafica = 2;
    d.UltimoGuanteEquipado = 1;
    d.Guante1Comprado = true;
    d.PistolaNivel = 1;
    d.PrecioMejorarPistola = 100;
    d.DanoPistola = 1.0f;
    d.TamanoCargador = 10;
    d.BalasTotales = 200;
    d.FusilNivel = 1;
    d.PrecioMejorarFusil = 100;
    d.DanoFusil = 0.7f;
    d.TamanoCargadorFusil = 30;
    d.BalasTotalesFusil = 150;
    d.RifleNivel = 1;
    d.PrecioMejorarRifle = 100;
    d.DanoRifle = 4.0f;
    d.TamanoCargadorRifle = 10;
    d.BalasTotalesRifle = 50;
    d.UltimoRifleFrancotiradorEquipado = 1;
    d.RifleFrancotirador1Comprado = true;
    d.UltimoRifleAsaltoEquipado = 1;
    d.RifleAsalto1Comprado = true;
    d.UltimaPistolaEquipado = 1;
    d.Pistola1Comprado = true;
    return d;
}

void Datos::CopiarAValoresActuales() const {
    CadaCampo(*this, [](std::string_view, const auto& campo, auto& valor) { valor = campo; });
}

bool Datos::Asignar(std::string_view nombre, int valor) {
    return AsignarCampo(*this, nombre, valor);
}
bool Datos::Asignar(std::string_view nombre, bool valor) {
    return AsignarCampo(*this, nombre, valor);
}
bool Datos::Asignar(std::string_view nombre, float valor) {
    return AsignarCampo(*this, nombre, valor);
}

std::string Datos::ToJson() const {
    std::string out = "{";
    CadaCampo(*this, [&](std::string_view clave, const auto& campo, auto&) {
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
    CadaCampo(d, [&](std::string_view clave, auto& campo, auto&) {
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
