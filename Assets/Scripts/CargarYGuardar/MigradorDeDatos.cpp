#include "CargarYGuardar/MigradorDeDatos.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "CargarYGuardar/ArchivoDatos.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/LegacyDatos.h"
#include "CargarYGuardar/MigracionBinder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Serialization/NrbfReader.h"

namespace fs = std::filesystem;
using Datos = CargarYGuardar::DatosAGuardar;

namespace {

bool LeerMiembro(const engine::nrbf::Member& m, int& out) {
    const auto* v = std::get_if<std::int64_t>(&m.value);
    if (m.type != engine::nrbf::PrimitiveType::Int32 || !v) return false;
    out = static_cast<int>(*v);
    return true;
}
bool LeerMiembro(const engine::nrbf::Member& m, bool& out) {
    const auto* v = std::get_if<bool>(&m.value);
    if (m.type != engine::nrbf::PrimitiveType::Boolean || !v) return false;
    out = *v;
    return true;
}
bool LeerMiembro(const engine::nrbf::Member& m, float& out) {
    const auto* v = std::get_if<float>(&m.value);
    if (m.type != engine::nrbf::PrimitiveType::Single || !v) return false;
    out = *v;
    return true;
}

// Reads the legacy record from the stream's root object, member by member by name, into the
// fields of the same names. A missing member or one of another type means the object is not this
// record, and then nothing of it is taken.
bool Convertir(const engine::nrbf::Object& objeto, LegacyRecord registro, Datos& datos, std::string& error) {
    Datos leido = datos;
    leido.forEachField([&](std::string_view nombre, auto& campo, LegacyRecord de) {
        if (de != registro || !error.empty()) return;
        const engine::nrbf::Member* m = objeto.find(nombre);
        if (!m)
            error = "the member " + std::string(nombre) + " is missing";
        else if (!LeerMiembro(*m, campo))
            error = "the member " + std::string(nombre) + " does not have its type";
    });
    if (!error.empty()) return false;
    datos = leido;
    return true;
}

struct ArchivoAntiguo {
    std::string_view archivo;
    LegacyDatos registro;
};

// In the order in which they are converted.
constexpr std::array<ArchivoAntiguo, 6> ArchivosAntiguos = {{
    {"datos.dat", LegacyDatosBase},
    {"datosTiendaPerzonalizarEquipo.dat", LegacyDatosTiendaEquipo},
    {"datosTienda.dat", LegacyDatosTienda},
    {"datosTiendaRifleFrancotiradorPerzonalizarEquipo.dat", LegacyDatosRifleFrancotirador},
    {"datosTiendaRifleAsaltoPerzonalizarEquipo.dat", LegacyDatosRifleAsalto},
    {"datosTiendaPistolaPerzonalizarEquipo.dat", LegacyDatosPistola},
}};

// An older file that a save on disk has made out of date: kept, out of the way of every later start.
void ApartarAntiguo(const fs::path& ruta) {
    if (auto apartado = engine::files::setAside(ruta, "old"))
        engine::Log::info(ruta.filename().string() + " set aside unread as " + apartado->string() +
                          ": the game was converted already and is in " +
                          std::string(ArchivoDatos::NombreArchivo));
}

void Apartar(const fs::path& ruta, const std::string& motivo) {
    auto apartado = engine::files::setAside(ruta, "damaged");
    engine::Log::error(
        ruta.string() + " could not be converted (" + motivo + "); " +
        (apartado ? "set aside as " + apartado->string() : std::string("it could not be set aside")) +
        "; its values are not converted");
}

// Runs a step unless its marker holds 1, and sets the marker (on disk at once) only when the step
// has finished; true when the marker is then on disk. A world without a data folder has nothing
// to convert.
template <class Paso>
bool PasoUnaVez(engine::World& world, std::string_view marca, Paso&& paso) {
    engine::Settings& ajustes = engine::Settings::of(world);
    if (ajustes.getInt(marca) == 1) return false;
    if (!world.dataDir().empty() && !paso(world.dataDir())) return false;
    ajustes.setInt(marca, 1);
    return ajustes.save();
}

bool EsEspacio(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

void MigradorDeDatos::MigrarDatos() {
    MigrarDatAJson();
    MigrarJsonPlanoAEncriptado();
}

void MigradorDeDatos::MigrarDatAJson() {
    engine::World& world = gameObject().world();
    const fs::path& dir = world.dataDir();
    engine::Settings& ajustes = engine::Settings::of(world);
    const bool marcado = ajustes.getInt(MarcaDatosMigrados) == 1;
    if (!dir.empty() && (marcado || engine::files::exists(dir / ArchivoDatos::NombreArchivo))) {
        for (const ArchivoAntiguo& antiguo : ArchivosAntiguos)
            if (engine::files::exists(dir / antiguo.archivo)) ApartarAntiguo(dir / antiguo.archivo);
        if (marcado) return;
        ajustes.setInt(MarcaDatosMigrados, 1);
        ajustes.save();
        return;
    }
    std::vector<fs::path> convertidos;
    const bool hecho = PasoUnaVez(world, MarcaDatosMigrados, [&](const fs::path& carpeta) {
        Datos datos = Datos::ValoresSinArchivo();
        const MigracionBinder binder;
        const engine::nrbf::Binder enlazar = [&binder](std::string_view assembly, std::string_view type) {
            return binder.BindToType(assembly, type);
        };
        for (const ArchivoAntiguo& antiguo : ArchivosAntiguos) {
            const fs::path ruta = carpeta / antiguo.archivo;
            if (!engine::files::exists(ruta)) continue;
            auto bytes = engine::files::readText(ruta);
            if (!bytes) {
                Apartar(ruta, "could not be read");
                continue;
            }
            const auto* inicio = reinterpret_cast<const std::uint8_t*>(bytes->data());
            engine::nrbf::Result leido = engine::nrbf::readRoot(std::span(inicio, bytes->size()), enlazar);
            if (!leido) {
                Apartar(ruta, leido.error);
                continue;
            }
            if (leido.root->boundType != antiguo.registro.Nombre) {
                Apartar(ruta, "holds " + leido.root->boundType + " instead of " +
                                  std::string(antiguo.registro.Nombre));
                continue;
            }
            std::string error;
            if (!Convertir(*leido.root, antiguo.registro.registro, datos, error)) {
                Apartar(ruta, error);
                continue;
            }
            convertidos.push_back(ruta);
        }
        if (convertidos.empty()) return true;
        // If this write fails the old files stay, and so does the marker, so the next run tries
        // again; this run plays on with the converted values.
        if (!ArchivoDatos::EscribirEncriptado(carpeta / ArchivoDatos::NombreArchivo, datos.ToJson())) {
            engine::Log::error("datos.json could not be written; the older files are kept");
            convertidos.clear();
            unwritten_ = datos;
            return false;
        }
        return true;
    });
    // The old files go only once the marker that says they are converted is on disk. A run cut
    // short before then finds them beside the new save, and sets them aside.
    if (!hecho) return;
    for (const fs::path& ruta : convertidos)
        engine::files::remove(ruta);
}

void MigradorDeDatos::MigrarJsonPlanoAEncriptado() {
    PasoUnaVez(gameObject().world(), MarcaJsonEncriptado, [](const fs::path& carpeta) {
        const fs::path ruta = carpeta / ArchivoDatos::NombreArchivo;
        const engine::files::ReadResult leido = ArchivoDatos::LeerTexto(ruta);
        if (leido.failure == engine::files::ReadFailure::Missing) return true;
        if (!leido.text) {
            // A file too large or one that cannot be opened is the load's to report, once.
            if (leido.failure == engine::files::ReadFailure::Failed)
                engine::Log::error(ruta.string() + " could not be read to scramble it: " + leido.reason);
            return false;
        }
        const std::string& texto = *leido.text;
        // A scrambled save never starts with a brace, not even after blanks.
        auto primero = std::find_if_not(texto.begin(), texto.end(), EsEspacio);
        if (primero == texto.end() || *primero != '{') return true;
        return ArchivoDatos::EscribirEncriptado(ruta, texto);
    });
}
