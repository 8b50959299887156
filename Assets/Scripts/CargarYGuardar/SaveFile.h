#pragma once
// The shape of "datos.json" on disk, shared by the save component and the conversion of older
// files: the text is taken as UTF-16 code units, each unit XORed with one fixed byte, and the
// result is stored as UTF-8 without a byte-order mark.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Platform/Files.h"

namespace savefile {

inline constexpr std::string_view kFileName = "datos.json";
// A save is under 2 KB; a file larger than this is damaged, and is not read into memory.
inline constexpr std::size_t kMaxBytes = 64 * 1024;

// The scrambling byte lives in the settings store under this key. Files scrambled with another
// byte cannot be read, so the default must never change.
inline constexpr std::string_view kKeySetting = "ClaveEncriptado";
inline constexpr int kDefaultKey = 0x5A;

// The byte in force; a stored value that is not a nonzero byte is logged and the default is used.
std::uint8_t key();

// XOR of every UTF-16 code unit with the byte: its own inverse, and the length stays.
std::u16string Encriptar(std::u16string_view data);

// The whole file as text (at most kMaxBytes), a leading byte-order mark dropped as the platform's
// text reader does.
engine::files::ReadResult readText(const std::filesystem::path& path);

// The text of a scrambled file's bytes; on failure nullopt and the reason in `error`.
std::optional<std::string> unscramble(std::string_view bytes, std::string& error);

// Scrambles `text` and puts it in place of the file at once, never leaving it torn.
bool writeScrambled(const std::filesystem::path& path, std::string_view text);

// Reads and unscrambles the file; on failure nullopt and the reason in `error`.
std::optional<std::string> readUnscrambled(const std::filesystem::path& path, std::string& error);

} // namespace savefile
