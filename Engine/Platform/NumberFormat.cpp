/*
 * Turns a locale name into a decimal separator once, when a format is made, and applies it to the
 * numbers written through that format. The digits come from std::to_chars, which ignores the C
 * locale and writes a point; localised then swaps that point for the stored separator. The service
 * reads the environment in its constructor, so later changes to the variables do not reach its
 * format.
 */
#include "Engine/Platform/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "Engine/Core/World.h"

namespace engine {

namespace {

// Languages whose cultures write a decimal comma, most of their countries included.
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "nb", "nl", "nn",
    "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};

// Countries of those languages that write a point: most of Spanish-speaking America,
// Switzerland and Liechtenstein.
constexpr std::string_view kPointCountries[] = {"es_MX",  "es_US", "es_PR", "es_DO", "es_GT",
                                                "es_HN",  "es_NI", "es_PA", "es_SV", "es_PE",
                                                "es_419", "de_CH", "de_LI", "it_CH"};

template <std::size_t N>
bool holds(const std::string_view (&list)[N], std::string_view s) {
    return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

// "es_ES.UTF-8@euro" -> ("es", "ES"); "es-419" -> ("es", "419"). Case is made usual.
void split(std::string_view locale, std::string& language, std::string& country) {
    std::size_t i = 0;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        // Digits count too, so a region such as 419 is kept whole; the encoding or modifier after
        // '.' or '@' ends the loop.
        while (i < locale.size() && std::isalnum(static_cast<unsigned char>(locale[i])))
            country += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
    }
}

// The language decides first and the country can only turn a comma back into a point.
// "es_MX.UTF-8" splits into "es" and "MX": "es" is a comma language, but "es_MX" is listed as an
// exception, so the result is a point. A bare "es" looks up "es_", matches no exception and gives
// a comma.
char separatorOf(std::string_view locale) {
    std::string language, country;
    split(locale, language, country);
    if (!holds(kCommaLanguages, language)) return '.';
    if (holds(kPointCountries, language + "_" + country)) return '.';
    return ',';
}

} // namespace

NumberFormat NumberFormat::forLocale(std::string_view locale) {
    NumberFormat f;
    f.locale_ = std::string(locale);
    f.separator_ = separatorOf(locale);
    return f;
}

std::string NumberFormat::localeOf(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = getenv(name); value && *value) return value;
    return "C";
}

std::string NumberFormat::environmentLocale() {
    return localeOf([](const char* name) { return std::getenv(name); });
}

std::string NumberFormat::localised(std::string text) const {
    if (separator_ != '.') std::replace(text.begin(), text.end(), '.', separator_);
    return text;
}

std::string NumberFormat::general(float value) const {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? localised(std::string(buf, end)) : "0";
}

std::string NumberFormat::fixed(float value, int decimals) const {
    char buf[128];
    // The largest float has 39 digits before the point, so with a sign, the point and nine
    // decimals it needs 50 of the 128 bytes. The clamp keeps that bound: a request for 12 decimals
    // writes 9, a negative one writes none.
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::clamp(decimals, 0, 9));
    return ec == std::errc{} ? localised(std::string(buf, end)) : "0";
}

NumberFormat& NumberFormat::of(World& world) {
    return world.service<NumberFormatService>().format();
}

NumberFormat& NumberFormat::current() {
    return of(World::current());
}

NumberFormatService::NumberFormatService(World& world)
    : Service(world), format_(NumberFormat::forLocale(NumberFormat::environmentLocale())) {}

} // namespace engine
