#pragma once
// Small JSON helpers for flat records written and read by hand: numbers that read back exactly,
// and the top-level members of one object with their raw number text, so a float member can be
// read straight into a float (no detour through double).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// The shortest JSON number that reads back to exactly `value` (0.7f is "0.7", 4.0f is "4",
// -0.0f is "-0.0").
// JSON has no infinities or NaN: those are written as the nearest finite value (0 for NaN).
std::string formatFloat(float value);

struct Scalar {
    enum class Kind { Null, Bool, Integer, Number, String, Compound };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0; // Integer: the value (numbers beyond int64 are Number)
    std::string text;         // Number: its text as written; String: the string
};

struct Member {
    std::string name;
    Scalar value;
};

struct Members {
    std::vector<Member> members; // in the order of the text; nested objects and arrays are Compound
    std::string error;           // set, and members empty, when the text is not one JSON object

    explicit operator bool() const { return error.empty(); }
    // The last member of that name (a later duplicate wins), or null.
    const Scalar* find(std::string_view name) const;
};

// Reads one JSON object and nothing after it but white space.
Members readObjectMembers(std::string_view text);

// Conversions that refuse what does not fit instead of wrapping or rounding silently.
std::optional<std::int32_t> toInt32(const Scalar& s);
std::optional<float> toFloat(const Scalar& s); // any JSON number that lies within the float range

} // namespace engine::json
