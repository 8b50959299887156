// How labels are set on their rectangles: widths in the window's face, lines broken between words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"

using engine::TextLayout;
using Lines = std::vector<std::string>;

namespace {

TEST(TextLayout, WidthsFollowTheFaceAndUnknownLettersCountAsTheFallback) {
    // At a size of the font's own height in units, each letter is as wide as its advance.
    const float size = 2384;
    EXPECT_FLOAT_EQ(TextLayout::widthOf("Ii", size), 604 + 569);
    EXPECT_FLOAT_EQ(TextLayout::widthOf("¿Sí?", size), 1087 + 1300 + 569 + 1087);
    EXPECT_FLOAT_EQ(TextLayout::widthOf("—", size), 1087);
    EXPECT_FLOAT_EQ(TextLayout::widthOf("\xe2\x80", size), 2 * 1087); // cut short: one a byte
    EXPECT_FLOAT_EQ(TextLayout::widthOf("", size), 0);
    engine::Text label;
    label.setFontSize(28);
    EXPECT_FLOAT_EQ(TextLayout::pixelSize(label, 0.5f), 18.f);
}

TEST(TextLayout, LinesBreakBetweenWordsAndALongWordStandsAlone) {
    const float size = 20;
    const float word = TextLayout::widthOf("palabra", size);
    const float two = TextLayout::widthOf("palabra palabra", size);
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"palabra palabra", two, {"palabra palabra"}},
        {"palabra palabra", two - 1, {"palabra", "palabra"}},
        {"palabra palabra palabra", two + 1, {"palabra palabra", "palabra"}},
        {"palabra", word / 2, {"palabra"}},
        {"uno\ndos", 1000, {"uno", "dos"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = TextLayout::lay(c.text, size, c.width);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_FLOAT_EQ(layout.height(), size * static_cast<float>(c.lines.size()));
    }
    const TextLayout tooWide = TextLayout::lay("palabra", size, word / 2);
    EXPECT_FALSE(tooWide.fits({word / 2, 100}));
    EXPECT_TRUE(tooWide.fits({word, size}));
    EXPECT_FALSE(tooWide.fits({word, size - 1}));
}

} // namespace
