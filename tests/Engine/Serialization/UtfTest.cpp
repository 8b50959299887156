#include "Engine/Serialization/Utf.h"

#include <gtest/gtest.h>

namespace engine::utf {
namespace {

TEST(UtfTest, WellFormedTextRoundTripsThroughUtf16) {
    // One to four bytes per character, the last one a surrogate pair; the edges of each length too.
    const std::string text = "a\x7F ñ \xDF\xBF € \xEF\xBF\xBF 🎯 \xF4\x8F\xBF\xBF";
    const auto units = toUtf16(text);
    ASSERT_TRUE(units);
    EXPECT_EQ(*units, u"a\x7F ñ \u07FF € \uFFFF \U0001F3AF \U0010FFFF");
    EXPECT_EQ(units->size(), 16u); // the two characters past U+FFFF take two units each
    EXPECT_EQ(toUtf8(*units), text);
}

TEST(UtfTest, AnythingButUtf8IsRefused) {
    for (const char* bad :
         {"\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xF0\x80\x80\x80", "\xED\xA0\x80",
          "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xC3", "\xE2\x82", "\xC3\x28", "a\xFF"})
        EXPECT_FALSE(toUtf16(bad)) << testing::PrintToString(std::string(bad));
}

TEST(UtfTest, ALoneSurrogateIsWrittenAsTheReplacementCharacter) {
    const std::u16string high = {u'a', char16_t{0xD800}, u'b'}, low = {char16_t{0xDC00}};
    EXPECT_EQ(toUtf8(high), "a\uFFFDb");
    EXPECT_EQ(toUtf8(low), "\uFFFD");
}

} // namespace
} // namespace engine::utf
