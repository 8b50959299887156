#pragma once
// Whole-file access in the private data folder (or anywhere, by path). Failures never throw:
// reads give nullopt, writes give false, and the reason goes to the error log.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Why a read gave no text: the file is not there; it is there but cannot be opened (no
// permission, say), which says nothing about its content; it is larger than the caller takes; or
// reading it failed part way.
enum class ReadFailure { None, Missing, CannotOpen, TooLarge, Failed };

struct ReadResult {
    std::optional<std::string> text;
    ReadFailure failure = ReadFailure::None;
    std::string reason; // the system's words for CannotOpen and Failed
};

// The whole file, unless it holds more than `maxBytes`: then nothing is read. Logs nothing; the
// caller knows what a failure means for its file.
ReadResult readFile(const std::filesystem::path& path,
                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// readFile's text, or nullopt; a failed read after the file was opened is logged.
std::optional<std::string> readText(const std::filesystem::path& path);
bool writeText(const std::filesystem::path& path, std::string_view content);
// Writes beside the file, flushes it to the disk and renames it over the old one, so a crash or
// a power cut leaves either the old content or the new, never a torn file. Each write goes
// through a temporary file of its own, created new (never through a link), so two runs on one
// folder never share one. A file that already holds exactly `content` is left alone: no write,
// no flush, no rename.
bool replaceAtomically(const std::filesystem::path& path, std::string_view content);
// Deletes the temporary files that runs which have ended left beside `path` when cut short.
void removeStaleTemporaries(const std::filesystem::path& path);
bool exists(const std::filesystem::path& path);
bool remove(const std::filesystem::path& path);
// Moves `path` to a new name beside it that no file has yet (NAME.damaged-1, -2, ...);
// returns the new path, or nullopt when it could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, std::string_view label);
// Keeps `content` (the file's bytes as they were read) under a new name beside `path`, named as
// setAside names, flushed to the disk before it returns; `path` itself stays.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& path, std::string_view content,
                                               std::string_view label);
// The default private data folder: $XDG_DATA_HOME/bodyguard, else ~/.local/share/bodyguard.
std::filesystem::path defaultDataDir();
// Creates the folder (and its parents) when missing.
bool ensureDir(const std::filesystem::path& dir);

} // namespace engine::files
