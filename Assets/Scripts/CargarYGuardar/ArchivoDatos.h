#pragma once
// The shape of "datos.json" on disk, shared by the save component and the conversion of older
// files: the text is taken as UTF-16 code units, each unit XORed with one fixed byte, and the
// result is stored as UTF-8 without a byte-order mark.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ArchivoDatos {

inline constexpr std::string_view NombreArchivo = "datos.json";

// The scrambling byte lives in the settings store under this key. Files scrambled with another
// byte cannot be read, so the default must never change.
inline constexpr std::string_view ClaveAjuste = "ClaveEncriptado";
inline constexpr int ClavePorDefecto = 0x5A;

// The byte in force; a stored value that is not a nonzero byte is logged and the default is used.
std::uint8_t Clave();

// XOR of every UTF-16 code unit with the byte: its own inverse, and the length stays.
std::u16string Encriptar(std::u16string_view data);

// The whole file as text, a leading byte-order mark dropped as the platform's text reader does.
// nullopt when it cannot be read.
std::optional<std::string> LeerTexto(const std::filesystem::path& ruta);

// Scrambles `texto` and puts it in place of the file at once, never leaving it torn.
bool EscribirEncriptado(const std::filesystem::path& ruta, std::string_view texto);

// Reads and unscrambles the file; on failure nullopt and the reason in `error`.
std::optional<std::string> LeerDesencriptado(const std::filesystem::path& ruta, std::string& error);

} // namespace ArchivoDatos
