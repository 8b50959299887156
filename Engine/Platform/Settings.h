#pragma once
// The key-value settings store: int, float and text values by key, kept in a file; save() writes
// it at once (atomically). A damaged file (one larger than kMaxFileBytes included) is set aside
// under a new name, logged as an error, and the store starts empty; a file that cannot be opened
// is left as it is, logged, and no save() of this store writes over it. A world's store is its
// settings service: settings.json in the world's data folder, loaded at first use and saved when
// the world ends.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/Service.h"

namespace engine {

class World;

class Settings {
public:
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    Settings() = default; // in memory only: save() writes nothing
    explicit Settings(std::filesystem::path file);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    bool save();

    // The store of `world` (its settings service), and that of the current world.
    static Settings& of(World& world);
    static Settings& current();

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    std::filesystem::path file_;
    bool leaveFileAlone_ = false;
    std::map<std::string, Value, std::less<>> values_;
};

// Owns a world's store: made on first use (creating the data folder when missing; a world
// without one keeps its settings in memory only), saved when the world ends.
class SettingsService : public Service {
public:
    explicit SettingsService(World& world);
    ~SettingsService() override;
    Settings& store() { return store_; }

private:
    Settings store_;
};

} // namespace engine
