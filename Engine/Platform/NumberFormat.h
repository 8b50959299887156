#pragma once
// How numbers are written for the player: in the number format of the device's culture, which
// here is the locale that the environment names for numbers (LC_ALL, then LC_NUMERIC, then LANG:
// the first one set and non-empty wins, as POSIX has it; none gives "C"). The culture decides the
// decimal separator: "es_ES.UTF-8" writes 98,5, "C" and "en_US" write 98.5. The separators come
// from a table of languages and countries, not from the locales installed on the machine, so a
// culture writes the same wherever the game runs; an unknown culture writes a point.
//
// A world's format is its number-format service, read from the environment at first use.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Service.h"

namespace engine {

class World;

class NumberFormat {
public:
    NumberFormat() = default; // the invariant culture: a point
    static NumberFormat forLocale(std::string_view locale);

    // The locale that `getenv` names for numbers; "C" when none of the three is set.
    static std::string localeOf(const std::function<const char*(const char*)>& getenv);
    static std::string environmentLocale();

    const std::string& locale() const { return locale_; }
    char decimalSeparator() const { return separator_; }

    // The shortest form that reads back as the same float, as a culture's general format writes
    // it: 98.5, 100, 1.25, 1.5000001 (98,5 with a comma).
    std::string general(float value) const;
    // Exactly `decimals` decimals, rounded: 0.70, 1.50.
    std::string fixed(float value, int decimals) const;

    // The format of `world` (its number-format service), and that of the current world.
    static NumberFormat& of(World& world);
    static NumberFormat& current();

private:
    std::string localised(std::string text) const;
    std::string locale_ = "C";
    char separator_ = '.';
};

class NumberFormatService : public Service {
public:
    explicit NumberFormatService(World& world);
    NumberFormat& format() { return format_; }

private:
    NumberFormat format_;
};

} // namespace engine
