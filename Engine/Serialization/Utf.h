#pragma once
// Conversions between UTF-8 bytes and UTF-16 code units, for formats that count in UTF-16 units
// (the scrambled save text) and for checking text read from untrusted bytes.
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf {

// Strict decoding: nullopt for anything that is not UTF-8 (overlong forms, encoded surrogates,
// values past U+10FFFF, cut or stray sequences).
std::optional<std::u16string> toUtf16(std::string_view utf8);
// The encoding back; a lone surrogate becomes U+FFFD, as the platform's encoder does.
std::string toUtf8(std::u16string_view utf16);

} // namespace engine::utf
