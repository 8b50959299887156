#pragma once
// The key-value settings store: int, float and text values by key. Loaded from settings.json in
// the data folder when the world starts; save() writes it at once (atomically). A damaged file
// is set aside under a new name, logged as an error, and the store starts empty.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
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

    // Current settings of the current world.
    static Settings& current();

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
