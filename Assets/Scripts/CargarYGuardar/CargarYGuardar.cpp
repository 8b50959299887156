/*
 * Carries the saved game between the game-wide values and the scrambled JSON on disk, with a
 * record as the step between them. Saving fills a record, writes it as JSON and passes the text to
 * savefile; loading goes the other way and decides what becomes of a file that is absent, damaged
 * or odd. The record's methods expand one field table, so they agree on names and order. awake
 * must set the path and run the conversion before the load, and Guardar refuses to write until
 * that load is over.
 */
#include "CargarYGuardar/CargarYGuardar.h"

#include <vector>

#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/MigradorDeDatos.h"
#include "CargarYGuardar/SaveFile.h"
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

using Record = CargarYGuardar::DatosAGuardar;

namespace {

std::string jsonText(int v) {
    return std::to_string(v);
}
// Without this overload a bool would be promoted to int and written as 1, which readScalar refuses
// for a bool field.
std::string jsonText(bool v) {
    return v ? "true" : "false";
}
// The %f form of std::to_string keeps six decimals, so 0.0000001 would come back as 0.
std::string jsonText(float v) {
    return engine::json::formatFloat(v);
}

bool readScalar(const engine::json::Scalar& s, int& out) {
    auto v = engine::json::toInt32(s);
    if (v) out = *v;
    return v.has_value();
}
bool readScalar(const engine::json::Scalar& s, bool& out) {
    if (s.kind != engine::json::Scalar::Kind::Bool) return false;
    out = s.boolean;
    return true;
}
bool readScalar(const engine::json::Scalar& s, float& out) {
    auto v = engine::json::toFloat(s);
    if (v) out = *v;
    return v.has_value();
}

// "TITLE: a, b, c and 4 more" for a log line, names cut short and control characters shown as '?',
// since they come from a damaged file; "" for no names.
std::string nameList(std::string_view title, const std::vector<std::string_view>& names) {
    if (names.empty()) return "";
    constexpr std::size_t kShown = 5, kLongest = 40;
    std::string out(title);
    out += ": ";
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
        if (i > 0) out += ", ";
        // The cast matters where char is signed: bytes of 0x80 and up would be negative there,
        // fall below 0x20 and be shown as '?'.
        for (char c : names[i].substr(0, kLongest))
            out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    // Nine names give the first five and " and 4 more".
    if (names.size() > kShown) out += " and " + std::to_string(names.size() - kShown) + " more";
    return out;
}

} // namespace

Record Record::fromCurrentValues() {
    Record d;
#define BODYGUARD_FROM_STATIC(type, name, owner, noFile, legacy) d.name = owner::name;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_FROM_STATIC)
#undef BODYGUARD_FROM_STATIC
    return d;
}

Record Record::noFileValues() {
    Record d;
#define BODYGUARD_NO_FILE(type, name, owner, noFile, legacy) d.name = noFile;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_NO_FILE)
#undef BODYGUARD_NO_FILE
    return d;
}

void Record::copyToCurrentValues() const {
#define BODYGUARD_TO_STATIC(type, name, owner, noFile, legacy) owner::name = name;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_TO_STATIC)
#undef BODYGUARD_TO_STATIC
}

std::string Record::toJson() const {
    std::string out = "{";
    forEachField([&](std::string_view key, const auto& field, LegacyRecord) {
        // Only the opening brace is in `out` before the first field, so a size above 1 means a
        // comma is due.
        if (out.size() > 1) out += ',';
        out += '"';
        out += key;
        out += "\":";
        out += jsonText(field);
    });
    out += '}';
    return out;
}

// `error` must be empty on entry, because a text already in it counts as a failed member and gives
// nullopt.
std::optional<Record> Record::fromJson(std::string_view json, std::string& error, std::string* oddMembers) {
    auto parsed = engine::json::readObjectMembers(json);
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    Record d;
    std::vector<std::string_view> missing;
    d.forEachField([&](std::string_view key, auto& field, LegacyRecord) {
        const engine::json::Scalar* s = parsed.find(key);
        if (!s) missing.push_back(key);
        // After the first bad member the others are left unread, so `error` names the first one in
        // field order.
        if (!s || !error.empty()) return;
        if (!readScalar(*s, field))
            error = "the member " + std::string(key) + " does not have its field's type";
    });
    if (!error.empty()) return std::nullopt;
    if (oddMembers) {
        std::vector<std::string_view> unknown;
        for (const engine::json::Member& m : parsed.members) {
            bool known = false;
            d.forEachField([&](std::string_view key, auto&, LegacyRecord) { known |= key == m.name; });
            if (!known) unknown.push_back(m.name);
        }
        *oddMembers = nameList("unknown members", unknown);
        const std::string f = nameList("without the members", missing);
        if (!f.empty()) *oddMembers += (oddMembers->empty() ? "" : "; ") + f;
    }
    return d;
}

void CargarYGuardar::awake() {
    instance = this;
    // A world without a data folder keeps nothing on disk.
    const auto& folder = gameObject().world().dataDir();
    rutaArchivoJson = folder.empty() ? std::filesystem::path() : folder / savefile::kFileName;
    // Done before the conversion, which may itself write the file, and only while no load has
    // happened in this run.
    if (primeraVez && !rutaArchivoJson.empty()) engine::files::removeStaleTemporaries(rutaArchivoJson);
    if (MigradorDeDatos* m = migrador.get())
        m->MigrarDatos();
    else
        engine::Log::error("CargarYGuardar: the migrador is missing; the older files are not converted");
    // Comes after the conversion, since it reads the file or the unwritten values that step
    // leaves. Later components skip it, so progress made since the first load is not replaced by
    // the file's. The flag falls however the load ended, which lets Guardar work after a failed
    // one too.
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
    // No log line here: either there is no data folder, or Cargar has already reported why the
    // file is kept off.
    if (rutaArchivoJson.empty() || keepOffFile_) return;
    savefile::writeScrambled(rutaArchivoJson, DatosAGuardar::fromCurrentValues().toJson());
}

// Every path ends with the game-wide values set. Missing and CannotOpen return from inside the
// switch; the other cases leave it with `loaded` filled or the reason in `error`, and the lines
// after it act on that.
void CargarYGuardar::Cargar() {
    using engine::files::ReadFailure;
    auto loadWithoutFile = [this] {
        // A conversion of older files whose save could not be written still brings their values.
        const MigradorDeDatos* m = migrador.get();
        if (m && m->unwrittenValues())
            m->unwrittenValues()->copyToCurrentValues();
        else
            DatosAGuardar::noFileValues().copyToCurrentValues();
    };
    if (rutaArchivoJson.empty()) return loadWithoutFile();
    const engine::files::ReadResult file = savefile::readText(rutaArchivoJson);
    std::string error;
    std::optional<DatosAGuardar> loaded;
    switch (file.failure) {
    case ReadFailure::Missing:
        // A failed write by the conversion ends up here too, as it converts only when there is no
        // datos.json.
        return loadWithoutFile();
    case ReadFailure::CannotOpen:
        // Nothing says the save itself is damaged: it stays, and this run keeps off it.
        keepOffFile_ = true;
        engine::Log::error(rutaArchivoJson.string() + " cannot be opened (" + file.reason +
                           "); it is left as it is, the game starts from the initial values and this "
                           "run does not save over it");
        return DatosAGuardar::noFileValues().copyToCurrentValues();
    case ReadFailure::TooLarge:
        error = "larger than " + std::to_string(savefile::kMaxBytes) + " bytes";
        break;
    case ReadFailure::Failed:
        error = "could not be read: " + file.reason;
        break;
    case ReadFailure::None: {
        std::string oddMembers;
        if (auto text = savefile::unscramble(*file.text, error))
            loaded = DatosAGuardar::fromJson(*text, error, &oddMembers);
        if (loaded && !oddMembers.empty()) {
            // The values load as the file has them, but the next save would make a lost value
            // final: the bytes are kept beside it first.
            auto copy = engine::files::copyAside(rutaArchivoJson, *file.text, "damaged");
            // Without a copy the original is the sole trace of the odd members, so Guardar must
            // not replace it.
            if (!copy) keepOffFile_ = true;
            engine::Log::error(rutaArchivoJson.string() + " loaded as it is (" + oddMembers + "); " +
                               (copy ? "a copy was kept as " + copy->string()
                                     : std::string("no copy could be kept, so this run does not save "
                                                   "over it")));
        }
        break;
    }
    }
    // Filled only when the whole text was accepted, so a half-read record never reaches the
    // game-wide values.
    if (loaded) return loaded->copyToCurrentValues();
    // Keep the unreadable file for whoever wants to look at it, and play on from the start values.
    auto aside = engine::files::setAside(rutaArchivoJson, "damaged");
    engine::Log::error(
        rutaArchivoJson.string() + " could not be loaded (" + error + "); " +
        (aside ? "set aside as " + aside->string() : std::string("it could not be set aside")) +
        "; the game starts from the initial values");
    DatosAGuardar::noFileValues().copyToCurrentValues();
}
