// The number format of the device's culture: which locale the environment names, the separator
// that locale writes, and the general and fixed forms.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Core/World.h"
#include "Engine/Platform/NumberFormat.h"

namespace {

using engine::NumberFormat;

TEST(NumberFormat, TheFirstOfLcAllLcNumericAndLangThatIsSetAndNonEmptyNamesTheLocale) {
    // The order is LC_ALL, LC_NUMERIC, LANG: with all three set, the "C" of LC_ALL wins over both
    // others. With none usable the answer is "C".
    struct Case {
        std::map<std::string, std::string> env;
        const char* locale;
    } cases[] = {
        {{}, "C"},
        {{{"LANG", "es_ES.UTF-8"}}, "es_ES.UTF-8"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "en_US.UTF-8"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, "C"},
        // An empty value counts as unset.
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, "fr_FR.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", ""}}, "C"},
    };
    for (const Case& c : cases) {
        // The lookup is passed in, so the cases never touch the real environment. Like getenv, it
        // returns null for an unset name and an empty string for a name set to nothing.
        const std::string locale = NumberFormat::localeOf([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(locale, c.locale);
    }
}

TEST(NumberFormat, EachLocaleWritesItsCulturesDecimalSeparator) {
    // A region can override its language: "es" writes a comma but es_MX a point, and de_DE a comma
    // but de_CH a point. Case, a hyphen for the underscore and suffixes such as @euro change
    // nothing. An unknown or missing language gets the point, while "es_" still counts as "es".
    struct Case {
        const char* locale;
        char separator;
    } cases[] = {
        {"C", '.'},           {"POSIX", '.'},
        {"C.UTF-8", '.'},     {"", '.'},
        {"en_US.UTF-8", '.'}, {"en_GB", '.'},
        {"ja_JP.UTF-8", '.'}, {"es_ES.UTF-8", ','},
        {"es_ES@euro", ','},  {"es-AR", ','},
        {"ES_es", ','},       {"es_MX.UTF-8", '.'},
        {"es_419", '.'},      {"de_DE.UTF-8", ','},
        {"de_CH.UTF-8", '.'}, {"fr_FR", ','},
        {"pt_BR.UTF-8", ','}, {"ru_RU.KOI8-R", ','},
        {"tr_TR", ','},       {"xx_YY", '.'},
        {"es", ','},          {"e", '.'},
        {"_ES", '.'},         {"es_", ','},
    };
    for (const Case& c : cases) {
        const NumberFormat f = NumberFormat::forLocale(c.locale);
        EXPECT_EQ(f.decimalSeparator(), c.separator) << c.locale;
        // The name comes back spelled as it was given, so "ES_es" is not normalised.
        EXPECT_EQ(f.locale(), c.locale);
    }
}

TEST(NumberFormat, GeneralIsTheShortestFormThatReadsBackAndFixedHasItsDecimals) {
    const NumberFormat point = NumberFormat::forLocale("C"), comma = NumberFormat::forLocale("es_ES.UTF-8");
    // Floats just above 1.5 lie about 0.00000012 apart, so the drifted sum needs all of
    // "1.5000001" to read back as itself, while 98.5 needs only one decimal.
    struct Case {
        float value;
        const char* general;
    } cases[] = {
        {98.5f, "98.5"},
        {100, "100"},
        {0, "0"},
        {1.25f, "1.25"},
        {4, "4"},
        {-2.5f, "-2.5"},
        // The assault rifle's damage after four upgrades, drift and all.
        {0.7f + 0.2f + 0.2f + 0.2f + 0.2f, "1.5000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(point.general(c.value), c.general);
        // The comma form must differ from the point form in the separator alone.
        std::string withComma = c.general;
        for (char& ch : withComma)
            if (ch == '.') ch = ',';
        EXPECT_EQ(comma.general(c.value), withComma);
    }
    // Fixed pads with zeros up to the count asked for, and in the next check rounds the drift
    // away: 1.5000001 becomes 1.50.
    EXPECT_EQ(point.fixed(0.7f, 2), "0.70");
    EXPECT_EQ(point.fixed(0.7f + 0.2f + 0.2f + 0.2f + 0.2f, 2), "1.50");
    EXPECT_EQ(comma.fixed(1.1f, 2), "1,10");
    // With no decimals, no separator is written either.
    EXPECT_EQ(comma.fixed(3, 0), "3");
}

TEST(NumberFormat, AWorldsFormatIsReadFromTheEnvironmentAtFirstUseAndCanBeSet) {
    engine::World world;
    EXPECT_EQ(NumberFormat::of(world).locale(), NumberFormat::environmentLocale());
    // of() gives a reference to the world's own format, so the assignment changes what current()
    // returns next.
    NumberFormat::of(world) = NumberFormat::forLocale("es_ES.UTF-8");
    EXPECT_EQ(NumberFormat::current().general(98.5f), "98,5");
}

} // namespace
