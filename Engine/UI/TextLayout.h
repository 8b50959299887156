#pragma once
// How a label's text is set on its rectangle: its size in pixels, its lines (broken between words
// to the rectangle's width, and at line breaks) and the room they take. The window draws the
// lines this gives, one under the other and each centred, so what is measured here is what is
// seen, and a label whose layout does not fit its rectangle runs out of it on screen.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

class Text;

class TextLayout {
public:
    // Pixels of font size per point of a label's fontSize at a canvas scale of 1.
    static constexpr float kPixelsPerPoint = 18.f / 14.f;
    // Rounding room for `fits`, in pixels.
    static constexpr float kTolerance = 0.5f;

    // The pixel size of the label's font on a canvas of `canvasScale` pixels per unit.
    static float pixelSize(const Text& text, float canvasScale);
    // The width of one line of UTF-8 text, in pixels.
    static float widthOf(std::string_view line, float pixelSize);
    // `text` set in lines no wider than `maxWidth` where the words allow.
    static TextLayout lay(std::string_view text, float pixelSize, float maxWidth);

    std::vector<std::string> lines;
    float lineHeight = 0;
    float width = 0; // of the widest line
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
    bool fits(Vec2 size) const;
};

} // namespace engine
