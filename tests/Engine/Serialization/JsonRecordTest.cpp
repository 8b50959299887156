/*
 * Checks both directions of the JSON record code: formatFloat() writes floats as text, and
 * readObjectMembers() turns one object into a flat list of scalars that toFloat() and toInt32()
 * convert. A failed read tests false, and failed conversions give an empty optional, so the tests
 * check a result before using it.
 */
#include "Engine/Serialization/JsonRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace engine::json {
namespace {

TEST(JsonRecordTest, FloatsAreWrittenShortAndReadBackToTheSameBits) {
    EXPECT_EQ(formatFloat(0.7f), "0.7");
    // A whole float gets no decimal point, so toFloat() has to accept members that were parsed as
    // integers too.
    EXPECT_EQ(formatFloat(4.0f), "4");
    EXPECT_EQ(formatFloat(-1.25f), "-1.25");
    EXPECT_EQ(formatFloat(1.5000001f), "1.5000001");

    // Each through the whole path: written into an object, parsed, read as a float.
    auto roundTrip = [](float v) -> std::optional<float> {
        const auto m = readObjectMembers("{\"v\":" + formatFloat(v) + "}");
        if (!m || !m.find("v")) return std::nullopt;
        return toFloat(*m.find("v"));
    };
    std::vector<float> values = {0.f,
                                 -0.f,
                                 1.f,
                                 -1.f,
                                 16777216.f,
                                 1e20f,
                                 -1e-45f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest()};
    // The fixed seed repeats the same run every time. Each draw is a full 32-bit pattern, so tiny
    // and huge exponents come up as often as ordinary ones; isfinite() drops infinities and NaNs,
    // which cannot round-trip.
    std::mt19937 rng(5);
    for (int i = 0; i < 100000; ++i) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(v)) values.push_back(v);
    }
    for (float v : values) {
        const auto back = roundTrip(v);
        ASSERT_TRUE(back) << formatFloat(v);
        // Compared as bits because == would let -0 come back as 0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v)) << formatFloat(v);
    }
}

TEST(JsonRecordTest, NonFiniteFloatsStayValidJson) {
    // JSON has no literal for NaN or infinity, so NaN is written as 0 and infinity as the largest
    // float.
    EXPECT_EQ(formatFloat(std::numeric_limits<float>::quiet_NaN()), "0");
    const auto m = readObjectMembers("{\"a\":" + formatFloat(std::numeric_limits<float>::infinity()) + "}");
    ASSERT_TRUE(m) << m.error;
    EXPECT_EQ(toFloat(*m.find("a")), std::numeric_limits<float>::max());
}

TEST(JsonRecordTest, OnlyTheOutermostMembersAreKept) {
    const auto m = readObjectMembers(
        R"({"a":1,"b":{"a":2,"c":[3,{"d":4}]},"e":[],"f":-9223372036854775808,"g":18446744073709551615,)"
        R"("h":"texto","i":null,"j":false,"a":5})");
    ASSERT_TRUE(m) << m.error;
    // Eight names, but both entries for "a" stay in the list, which makes nine; find() picks the
    // later. The inner "a" and "c" belong to the nested object and are left out.
    ASSERT_EQ(m.members.size(), 9u);
    EXPECT_EQ(m.find("a")->integer, 5); // a later duplicate wins
    EXPECT_EQ(m.find("b")->kind, Scalar::Kind::Compound);
    EXPECT_EQ(m.find("e")->kind, Scalar::Kind::Compound);
    EXPECT_EQ(m.find("c"), nullptr);
    EXPECT_EQ(m.find("f")->integer, std::numeric_limits<std::int64_t>::min());
    // 2^64 - 1 does not fit a signed 64-bit integer, so it is kept as a Number, which toInt32()
    // refuses.
    EXPECT_EQ(m.find("g")->kind, Scalar::Kind::Number);
    EXPECT_FALSE(toInt32(*m.find("g")));
    EXPECT_EQ(m.find("h")->text, "texto");
    EXPECT_EQ(m.find("i")->kind, Scalar::Kind::Null);
    EXPECT_EQ(m.find("j")->kind, Scalar::Kind::Bool);
}

TEST(JsonRecordTest, AnythingButOneObjectIsAnError) {
    for (const char* text : {"", " ", "[]", "3", "\"x\"", "null", "{", "{\"a\":}", "{} {}", "{}x", "{'a':1}",
                             "{\"a\":01}", "{\"a\":NaN}"}) {
        const auto m = readObjectMembers(text);
        EXPECT_FALSE(m) << text;
        // An error leaves no members behind, even when some text was read before it.
        EXPECT_TRUE(m.members.empty()) << text;
    }
}

TEST(JsonRecordTest, IntegersMustFitInt32) {
    auto i = [](std::int64_t v) {
        Scalar s;
        s.kind = Scalar::Kind::Integer;
        s.integer = v;
        return toInt32(s);
    };
    EXPECT_EQ(i(-2147483648LL), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(i(2147483647LL), std::numeric_limits<std::int32_t>::max());
    // One past the limit must be refused, not wrapped round to -2147483648.
    EXPECT_FALSE(i(2147483648LL));
    EXPECT_FALSE(i(-2147483649LL));
    Scalar number;
    number.kind = Scalar::Kind::Number;
    number.text = "2.0";
    EXPECT_FALSE(toInt32(number));
}

} // namespace
} // namespace engine::json
