/*
 * Reads and writes text files whose UTF-16 units are XORed with a one-byte key from the settings.
 * Writing goes from UTF-8 to UTF-16, through the XOR and back to UTF-8; reading takes the same
 * path, as the XOR undoes itself. The key is fetched at each pass, so a file must be read under
 * the key it was written with.
 */
#include "CargarYGuardar/ArchivoDatos.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Serialization/Utf.h"

namespace ArchivoDatos {

std::uint8_t Clave() {
    int k = engine::Settings::current().getInt(ClaveAjuste, ClavePorDefecto);
    // Zero would leave the text unchanged, and 256 would become 0 in the cast below.
    if (k < 1 || k > 0xFF) {
        engine::Log::error("the setting " + std::string(ClaveAjuste) + " (" + std::to_string(k) +
                           ") is not a non-zero byte; the usual key is used");
        k = ClavePorDefecto;
    }
    return static_cast<std::uint8_t>(k);
}

// With key 5, 'A' (0x41) becomes 'D' (0x44), and a second pass gives 'A' again. A key of one byte
// leaves each unit's high byte alone, so surrogate pairs stay valid for UTF-8.
std::u16string Encriptar(std::u16string_view data) {
    const char16_t k = Clave();
    std::u16string out(data);
    for (char16_t& unit : out)
        unit = static_cast<char16_t>(unit ^ k);
    return out;
}

engine::files::ReadResult LeerTexto(const std::filesystem::path& ruta) {
    engine::files::ReadResult leido = engine::files::readFile(ruta, kMaxBytes);
    // A UTF-8 byte order mark is not part of the text and must go before the XOR.
    if (leido.text && leido.text->starts_with("\xEF\xBB\xBF")) leido.text->erase(0, 3);
    return leido;
}

std::optional<std::string> Desencriptar(std::string_view bytes, std::string& error) {
    auto unidades = engine::utf::toUtf16(bytes);
    if (!unidades) {
        error = "not UTF-8 text";
        return std::nullopt;
    }
    return engine::utf::toUtf8(Encriptar(*unidades));
}

bool EscribirEncriptado(const std::filesystem::path& ruta, std::string_view texto) {
    auto unidades = engine::utf::toUtf16(texto);
    if (!unidades) {
        engine::Log::error(ruta.string() + " not saved: the text is not valid UTF-8");
        return false;
    }
    return engine::files::replaceAtomically(ruta, engine::utf::toUtf8(Encriptar(*unidades)));
}

std::optional<std::string> LeerDesencriptado(const std::filesystem::path& ruta, std::string& error) {
    const engine::files::ReadResult leido = LeerTexto(ruta);
    if (!leido.text) {
        error = leido.failure == engine::files::ReadFailure::TooLarge
                    ? "larger than " + std::to_string(kMaxBytes) + " bytes"
                    : "could not be read";
        return std::nullopt;
    }
    return Desencriptar(*leido.text, error);
}

} // namespace ArchivoDatos
