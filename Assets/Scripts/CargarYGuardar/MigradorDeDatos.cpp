#include "CargarYGuardar/MigradorDeDatos.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/LegacyDatos.h"
#include "CargarYGuardar/MigracionBinder.h"
#include "CargarYGuardar/SaveFile.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Serialization/NrbfReader.h"

namespace fs = std::filesystem;
using Record = CargarYGuardar::DatosAGuardar;

namespace {

bool readMember(const engine::nrbf::Member& m, int& out) {
    const auto* v = std::get_if<std::int64_t>(&m.value);
    if (m.type != engine::nrbf::PrimitiveType::Int32 || !v) return false;
    out = static_cast<int>(*v);
    return true;
}
bool readMember(const engine::nrbf::Member& m, bool& out) {
    const auto* v = std::get_if<bool>(&m.value);
    if (m.type != engine::nrbf::PrimitiveType::Boolean || !v) return false;
    out = *v;
    return true;
}
bool readMember(const engine::nrbf::Member& m, float& out) {
    const auto* v = std::get_if<float>(&m.value);
    if (m.type != engine::nrbf::PrimitiveType::Single || !v) return false;
    out = *v;
    return true;
}

// Reads the legacy record from the stream's root object, member by member by name, into the
// fields of the same names. A missing member or one of another type means the object is not this
// record, and then nothing of it is taken.
bool convert(const engine::nrbf::Object& object, LegacyRecord legacy, Record& into, std::string& error) {
    Record copy = into;
    copy.forEachField([&](std::string_view name, auto& field, LegacyRecord holder) {
        if (holder != legacy || !error.empty()) return;
        const engine::nrbf::Member* m = object.find(name);
        if (!m)
            error = "the member " + std::string(name) + " is missing";
        else if (!readMember(*m, field))
            error = "the member " + std::string(name) + " does not have its type";
    });
    if (!error.empty()) return false;
    into = copy;
    return true;
}

struct LegacyFile {
    std::string_view fileName;
    LegacyDatos holds;
};

// In the order in which they are converted.
constexpr std::array<LegacyFile, 6> kLegacyFiles = {{
    {"datos.dat", LegacyDatosBase},
    {"datosTiendaPerzonalizarEquipo.dat", LegacyDatosTiendaEquipo},
    {"datosTienda.dat", LegacyDatosTienda},
    {"datosTiendaRifleFrancotiradorPerzonalizarEquipo.dat", LegacyDatosRifleFrancotirador},
    {"datosTiendaRifleAsaltoPerzonalizarEquipo.dat", LegacyDatosRifleAsalto},
    {"datosTiendaPistolaPerzonalizarEquipo.dat", LegacyDatosPistola},
}};

// An older file that a save on disk has made out of date: kept, out of the way of every later start.
void setAsideOld(const fs::path& path) {
    if (auto aside = engine::files::setAside(path, "old"))
        engine::Log::info(path.filename().string() + " set aside unread as " + aside->string() +
                          ": the game was converted already and is in " + std::string(savefile::kFileName));
}

void setAsideDamaged(const fs::path& path, const std::string& reason) {
    auto aside = engine::files::setAside(path, "damaged");
    engine::Log::error(
        path.string() + " could not be converted (" + reason + "); " +
        (aside ? "set aside as " + aside->string() : std::string("it could not be set aside")) +
        "; its values are not converted");
}

// Runs a step unless its marker holds 1, and sets the marker (on disk at once) only when the step
// has finished; true when the marker is then on disk. A world without a data folder has nothing
// to convert.
template <class Step>
bool runOnce(engine::World& world, std::string_view marker, Step&& step) {
    engine::Settings& settings = engine::Settings::of(world);
    if (settings.getInt(marker) == 1) return false;
    if (!world.dataDir().empty() && !step(world.dataDir())) return false;
    settings.setInt(marker, 1);
    return settings.save();
}

bool isBlank(char c) {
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
    engine::Settings& settings = engine::Settings::of(world);
    const bool marked = settings.getInt(kDatConvertedMarker) == 1;
    if (!dir.empty() && (marked || engine::files::exists(dir / savefile::kFileName))) {
        for (const LegacyFile& legacy : kLegacyFiles)
            if (engine::files::exists(dir / legacy.fileName)) setAsideOld(dir / legacy.fileName);
        if (marked) return;
        settings.setInt(kDatConvertedMarker, 1);
        settings.save();
        return;
    }
    std::vector<fs::path> converted;
    const bool done = runOnce(world, kDatConvertedMarker, [&](const fs::path& folder) {
        Record record = Record::noFileValues();
        const MigracionBinder binder;
        const engine::nrbf::Binder bind = [&binder](std::string_view assembly, std::string_view type) {
            return binder.BindToType(assembly, type);
        };
        for (const LegacyFile& legacy : kLegacyFiles) {
            const fs::path path = folder / legacy.fileName;
            if (!engine::files::exists(path)) continue;
            auto bytes = engine::files::readText(path);
            if (!bytes) {
                setAsideDamaged(path, "could not be read");
                continue;
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
            engine::nrbf::Result parsed = engine::nrbf::readRoot(std::span(data, bytes->size()), bind);
            if (!parsed) {
                setAsideDamaged(path, parsed.error);
                continue;
            }
            if (parsed.root->boundType != legacy.holds.name) {
                setAsideDamaged(path, "holds " + parsed.root->boundType + " instead of " +
                                          std::string(legacy.holds.name));
                continue;
            }
            std::string error;
            if (!convert(*parsed.root, legacy.holds.record, record, error)) {
                setAsideDamaged(path, error);
                continue;
            }
            converted.push_back(path);
        }
        if (converted.empty()) return true;
        // If this write fails the old files stay, and so does the marker, so the next run tries
        // again; this run plays on with the converted values.
        if (!savefile::writeScrambled(folder / savefile::kFileName, record.toJson())) {
            engine::Log::error("datos.json could not be written; the older files are kept");
            converted.clear();
            unwritten_ = record;
            return false;
        }
        return true;
    });
    // The old files go only once the marker that says they are converted is on disk. A run cut
    // short before then finds them beside the new save, and sets them aside.
    if (!done) return;
    for (const fs::path& path : converted)
        engine::files::remove(path);
}

void MigradorDeDatos::MigrarJsonPlanoAEncriptado() {
    runOnce(gameObject().world(), kJsonScrambledMarker, [](const fs::path& folder) {
        const fs::path path = folder / savefile::kFileName;
        const engine::files::ReadResult file = savefile::readText(path);
        if (file.failure == engine::files::ReadFailure::Missing) return true;
        if (!file.text) {
            // A file too large or one that cannot be opened is the load's to report, once.
            if (file.failure == engine::files::ReadFailure::Failed)
                engine::Log::error(path.string() + " could not be read to scramble it: " + file.reason);
            return false;
        }
        const std::string& text = *file.text;
        // A scrambled save never starts with a brace, not even after blanks.
        auto first = std::find_if_not(text.begin(), text.end(), isBlank);
        if (first == text.end() || *first != '{') return true;
        return savefile::writeScrambled(path, text);
    });
}
