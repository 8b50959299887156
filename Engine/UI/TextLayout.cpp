#include "Engine/UI/TextLayout.h"

#include <cstdint>

#include "Engine/UI/Text.h"

namespace engine {

namespace {

// The face the window draws with (DejaVu Sans): advance widths in font units for U+0020..U+007E
// and U+00A0..U+00FF, and the height the font's pixel size stands for (ascent plus descent).
constexpr float kUnitsPerPixelSize = 2384;
constexpr std::uint16_t kAscii[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};
constexpr std::uint16_t kLatin1[96] = {
    651,  821,  1303, 1303, 1303, 1303, 690,  1024, 1024, 2048, 965,  1253, 1716, 739,  2048, 1024,
    1024, 1716, 821,  821,  1024, 1303, 1303, 651,  1024, 821,  965,  1253, 1985, 1985, 1985, 1087,
    1401, 1401, 1401, 1401, 1401, 1401, 1995, 1430, 1294, 1294, 1294, 1294, 604,  604,  604,  604,
    1587, 1532, 1612, 1612, 1612, 1612, 1612, 1716, 1612, 1499, 1499, 1499, 1499, 1251, 1239, 1290,
    1255, 1255, 1255, 1255, 1255, 1255, 2011, 1126, 1260, 1260, 1260, 1260, 569,  569,  569,  569,
    1253, 1298, 1253, 1253, 1253, 1253, 1253, 1716, 1253, 1298, 1298, 1298, 1298, 1212, 1300, 1212,
};
// What the window draws for a letter it has not loaded: a question mark.
constexpr std::uint16_t kFallback = kAscii['?' - 0x20];

std::uint16_t advanceOf(char32_t c) {
    if (c >= 0x20 && c <= 0x7e) return kAscii[c - 0x20];
    if (c >= 0xa0 && c <= 0xff) return kLatin1[c - 0xa0];
    return kFallback;
}

// The next code point of UTF-8 text; a broken sequence counts as one unknown letter per byte.
char32_t next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return 0xfffd;
    char32_t c = b & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto t = static_cast<unsigned char>(s[i]);
        if ((t & 0xc0) != 0x80) return 0xfffd;
        c = (c << 6) | (t & 0x3f);
        ++i;
    }
    return c;
}

} // namespace

float TextLayout::pixelSize(const Text& text, float canvasScale) {
    return kPixelsPerPoint * static_cast<float>(text.fontSize()) * canvasScale;
}

float TextLayout::widthOf(std::string_view line, float pixelSize) {
    float units = 0;
    for (std::size_t i = 0; i < line.size();)
        units += advanceOf(next(line, i));
    return units * pixelSize / kUnitsPerPixelSize;
}

TextLayout TextLayout::lay(std::string_view text, float pixelSize, float maxWidth) {
    TextLayout out;
    out.lineHeight = pixelSize;
    auto push = [&](std::string_view line) {
        out.lines.emplace_back(line);
        out.width = std::max(out.width, widthOf(line, pixelSize));
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        // Words go on the line while they fit; a word wider than the line stands alone on its own.
        std::size_t lineStart = 0, lastBreak = std::string_view::npos;
        for (std::size_t i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != ' ') continue;
            const std::string_view candidate = paragraph.substr(lineStart, i - lineStart);
            if (widthOf(candidate, pixelSize) > maxWidth && lastBreak != std::string_view::npos) {
                push(paragraph.substr(lineStart, lastBreak - lineStart));
                lineStart = lastBreak + 1;
            }
            lastBreak = i;
        }
        push(paragraph.substr(lineStart));
        start = end + 1;
    }
    return out;
}

bool TextLayout::fits(Vec2 size) const {
    return width <= size.x + kTolerance && height() <= size.y + kTolerance;
}

} // namespace engine
