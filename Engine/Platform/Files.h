#pragma once
// Whole-file access in the private data folder (or anywhere, by path). Failures never throw:
// reads give nullopt, writes give false, and the reason goes to the error log.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

std::optional<std::string> readText(const std::filesystem::path& path);
bool writeText(const std::filesystem::path& path, std::string_view content);
// Writes beside the file, flushes it to the disk and renames it over the old one, so a crash or
// a power cut leaves either the old content or the new, never a torn file. Each write goes
// through a temporary file of its own, created new (never through a link), so two runs on one
// folder never share one.
bool replaceAtomically(const std::filesystem::path& path, std::string_view content);
// Deletes the temporary files that runs which have ended left beside `path` when cut short.
void removeStaleTemporaries(const std::filesystem::path& path);
bool exists(const std::filesystem::path& path);
bool remove(const std::filesystem::path& path);
// Moves `path` to a new name beside it that no file has yet (NAME.damaged-1, -2, ...);
// returns the new path, or nullopt when it could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, std::string_view label);
// The default private data folder: $XDG_DATA_HOME/bodyguard, else ~/.local/share/bodyguard.
std::filesystem::path defaultDataDir();
// Creates the folder (and its parents) when missing.
bool ensureDir(const std::filesystem::path& dir);

} // namespace engine::files
