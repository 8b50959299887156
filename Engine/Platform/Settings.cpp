#include "Engine/Platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"

namespace engine {

namespace {
// JSON has no NaN or infinities (they would be written as null and damage the file): those go
// as text.
nlohmann::json writeFloat(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return f;
}
// A value that its kind cannot hold gives nullopt: the number of an int entry must be whole and
// within the int range, that of a float entry within the float range.
std::optional<float> readFloat(const nlohmann::json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!(std::abs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
        return static_cast<float>(d);
    }
    return v.get<float>();
}
std::optional<int> readInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) ||
            d != std::trunc(d))
            return std::nullopt;
        return static_cast<int>(d);
    }
    return v.get<int>();
}

// The JSON reader refuses a whole text over one number beyond every double (a value of 400
// digits, say). Such a number is beyond every kind of entry anyway: written as 1e300 it reads as
// out of range, which costs its own key only.
std::string tameHugeNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') { // a string, escapes and all
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != '"')
                j += text[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, text.size());
            out.append(text.substr(i, j - i));
            i = j;
            continue;
        }
        if (c != '-' && !(c >= '0' && c <= '9')) {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.' ||
                                   text[j] == 'e' || text[j] == 'E' || text[j] == '+' || text[j] == '-'))
            ++j;
        const std::string number(text.substr(i, j - i));
        const double d = std::strtod(number.c_str(), nullptr);
        if (std::isinf(d))
            out += d < 0 ? "-1e300" : "1e300";
        else
            out += number;
        i = j;
    }
    return out;
}
} // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    files::removeStaleTemporaries(file_);
    load();
}

Settings& Settings::of(World& world) {
    return world.service<SettingsService>().store();
}

Settings& Settings::current() {
    return of(World::current());
}

namespace {
Settings storeOf(const std::filesystem::path& dataDir) {
    if (dataDir.empty() || !files::ensureDir(dataDir)) return Settings();
    return Settings(dataDir / "settings.json");
}
} // namespace

SettingsService::SettingsService(World& world) : Service(world), store_(storeOf(world.dataDir())) {}

SettingsService::~SettingsService() {
    store_.save();
}

void Settings::load() {
    files::ReadResult read = files::readFile(file_, kMaxFileBytes);
    switch (read.failure) {
    case files::ReadFailure::None:
    case files::ReadFailure::TooLarge: // damaged: set aside below
        break;
    case files::ReadFailure::Missing:
        return;
    case files::ReadFailure::CannotOpen:
        // Its content may be sound: keep it as it is, and write nothing over it in this run.
        leaveFileAlone_ = true;
        Log::error("settings file " + file_.string() + " cannot be opened (" + read.reason +
                   "); it is left as it is and nothing is saved over it in this run");
        return;
    case files::ReadFailure::Failed:
        Log::error("could not read " + file_.string() + ": " + read.reason);
        return;
    }
    // Stored as {"key": {"int": 1}} and so on, so a value keeps its kind across runs.
    try {
        if (!read.text) throw std::runtime_error("larger than " + std::to_string(kMaxFileBytes) + " bytes");
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(*read.text);
        } catch (const nlohmann::json::out_of_range&) {
            j = nlohmann::json::parse(tameHugeNumbers(*read.text));
        }
        if (!j.is_object()) throw std::runtime_error("not an object");
        std::map<std::string, Value, std::less<>> loaded;
        for (auto& [key, v] : j.items()) {
            if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry " + key);
            if (v.contains("string")) {
                loaded[key] = v["string"].get<std::string>();
                continue;
            }
            std::optional<Value> value;
            if (v.contains("int")) {
                if (auto i = readInt(v["int"])) value = *i;
            } else if (v.contains("float")) {
                if (auto f = readFloat(v["float"])) value = *f;
            } else {
                throw std::runtime_error("bad entry " + key);
            }
            // One value out of range costs that key only, as if it had never been set.
            if (value)
                loaded[key] = std::move(*value);
            else
                Log::error("settings file " + file_.string() + ": the value of " + key +
                           " is out of the range of its kind; the key is left out");
        }
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        auto aside = files::setAside(file_, "damaged");
        Log::error("settings file " + file_.string() + " is damaged (" + e.what() + "); moved to " +
                   (aside ? aside->string() : std::string("nowhere")) + ", starting with empty settings");
    }
}

bool Settings::save() {
    if (file_.empty()) return true;
    if (leaveFileAlone_) return false;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (auto i = std::get_if<int>(&v))
            j[key] = {{"int", *i}};
        else if (auto f = std::get_if<float>(&v))
            j[key] = {{"float", writeFloat(*f)}};
        else
            j[key] = {{"string", std::get<std::string>(v)}};
    }
    // JSON holds only UTF-8: bytes that are not are written as U+FFFD rather than thrown over.
    return files::replaceAtomically(file_, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}
float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}
bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
void Settings::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}
void Settings::setFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}
void Settings::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}
void Settings::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

} // namespace engine
