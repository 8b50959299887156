/*
 * Turns save text into scrambled file bytes and back. Both ways go through UTF-16, the XOR and out
 * as UTF-8, because the XOR undoes itself. The key is fetched from the settings at each pass, so a
 * file reads back only under the byte it was written with.
 */
#include "CargarYGuardar/SaveFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Serialization/Utf.h"

namespace savefile {

std::uint8_t key() {
    int k = engine::Settings::current().getInt(kKeySetting, kDefaultKey);
    // Zero would leave the text as it is, and 0x100 would be cut to zero by the cast below.
    if (k < 1 || k > 0xFF) {
        engine::Log::error("the setting " + std::string(kKeySetting) + " (" + std::to_string(k) +
                           ") is not a non-zero byte; the usual key is used");
        k = kDefaultKey;
    }
    return static_cast<std::uint8_t>(k);
}

std::u16string Encriptar(std::u16string_view data) {
    const char16_t k = key();
    std::u16string out(data);
    // With the default byte '{' (0x7B) becomes '!' (0x21). Only the low eight bits change, so
    // surrogates stay in their ranges and the result still converts to UTF-8.
    for (char16_t& unit : out)
        unit = static_cast<char16_t>(unit ^ k);
    return out;
}

engine::files::ReadResult readText(const std::filesystem::path& path) {
    engine::files::ReadResult file = engine::files::readFile(path, kMaxBytes);
    // Left in, the mark would be XORed as a unit of its own and put a stray character before the
    // JSON.
    if (file.text && file.text->starts_with("\xEF\xBB\xBF")) file.text->erase(0, 3);
    return file;
}

std::optional<std::string> unscramble(std::string_view bytes, std::string& error) {
    auto units = engine::utf::toUtf16(bytes);
    if (!units) {
        error = "not UTF-8 text";
        return std::nullopt;
    }
    return engine::utf::toUtf8(Encriptar(*units));
}

bool writeScrambled(const std::filesystem::path& path, std::string_view text) {
    auto units = engine::utf::toUtf16(text);
    // Checked before the file is touched, so a refused text leaves the old save in place.
    if (!units) {
        engine::Log::error(path.string() + " not saved: the text is not valid UTF-8");
        return false;
    }
    return engine::files::replaceAtomically(path, engine::utf::toUtf8(Encriptar(*units)));
}

std::optional<std::string> readUnscrambled(const std::filesystem::path& path, std::string& error) {
    const engine::files::ReadResult file = readText(path);
    if (!file.text) {
        error = file.failure == engine::files::ReadFailure::TooLarge
                    ? "larger than " + std::to_string(kMaxBytes) + " bytes"
                    : "could not be read";
        return std::nullopt;
    }
    return unscramble(*file.text, error);
}

} // namespace savefile
