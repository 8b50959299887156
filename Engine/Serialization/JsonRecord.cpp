/*
 * Writes floats as JSON numbers and reads one flat JSON object into a member list. The nlohmann
 * parser drives MemberCollector event by event, and readObjectMembers turns its outcome into
 * either members or an error. Fractional numbers stay as text until toFloat parses them, so the
 * target type decides the rounding.
 */
#include "Engine/Serialization/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine::json {

std::string formatFloat(float value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    // "-0" would read back as the integer 0, losing the sign.
    if (value == 0 && std::signbit(value)) return "-0.0";
    char buf[64];
    // Without a precision argument to_chars picks the shortest digits that read back to the same
    // float, and it ignores the locale.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

const Scalar* Members::find(std::string_view name) const {
    // Searching from the back is what makes a later duplicate win.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->name == name) return &it->value;
    return nullptr;
}

namespace {

// Keeps the members of the outermost object; anything nested only counts depth.
class MemberCollector {
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    Members result;

    bool null() { return scalar({}); }
    bool boolean(bool v) {
        Scalar s;
        s.kind = Scalar::Kind::Bool;
        s.boolean = v;
        return scalar(std::move(s));
    }
    bool number_integer(number_integer_t v) {
        Scalar s;
        s.kind = Scalar::Kind::Integer;
        s.integer = v;
        return scalar(std::move(s));
    }
    bool number_unsigned(number_unsigned_t v) {
        Scalar s;
        // The parser reports non-negative integers here, so a plain 7 must become Integer for
        // toInt32 to accept it. 9223372036854775808 is one past int64 and is kept as text.
        if (v <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            s.kind = Scalar::Kind::Integer;
            s.integer = static_cast<std::int64_t>(v);
        } else {
            s.kind = Scalar::Kind::Number;
            s.text = std::to_string(v);
        }
        return scalar(std::move(s));
    }
    // The parser's double is ignored; only the digits as written are kept.
    bool number_float(number_float_t, const string_t& text) {
        Scalar s;
        s.kind = Scalar::Kind::Number;
        s.text = text;
        return scalar(std::move(s));
    }
    bool string(string_t& v) {
        Scalar s;
        s.kind = Scalar::Kind::String;
        s.text = v;
        return scalar(std::move(s));
    }
    bool binary(binary_t&) { return scalar({}); }
    bool start_object(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return close(); }
    bool key(string_t& k) {
        if (depth_ == 1) pendingKey_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        result.error = e.what();
        return false;
    }

private:
    bool scalar(Scalar s) {
        // At depth 0 the whole text is a bare value such as 5. Returning false stops the parser.
        if (depth_ == 0) return fail("the text is not a JSON object");
        if (depth_ == 1) result.members.push_back({pendingKey_, std::move(s)});
        return true;
    }
    bool open(bool object) {
        if (depth_ == 0 && !object) return fail("the text is not a JSON object");
        // Recorded before the depth rises: in {"a":[1,2]} member a becomes one Compound, while 1
        // and 2 arrive at depth 2 and are dropped.
        if (depth_ == 1) {
            Scalar s;
            s.kind = Scalar::Kind::Compound;
            result.members.push_back({pendingKey_, std::move(s)});
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }
    bool fail(std::string why) {
        result.error = std::move(why);
        return false;
    }

    // 0 is outside the object, 1 directly inside it, more inside nested values. Since open refuses
    // an outermost array, depth 1 means the outermost object.
    int depth_ = 0;
    std::string pendingKey_;
};

} // namespace

Members readObjectMembers(std::string_view text) {
    MemberCollector collector;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &collector);
    } catch (const std::exception& e) {
        collector.result.error = e.what();
    }
    Members out = std::move(collector.result);
    if (!ok && out.error.empty()) out.error = "malformed JSON";
    // A text can fail after some members were collected, as {"a":1,} does after a, so they are
    // dropped rather than returned as half a record.
    if (!out.error.empty()) out.members.clear();
    return out;
}

std::optional<std::int32_t> toInt32(const Scalar& s) {
    // The kind decides, not the value: 4.0 is a Number and is refused although it is whole.
    if (s.kind != Scalar::Kind::Integer) return std::nullopt;
    if (s.integer < std::numeric_limits<std::int32_t>::min() ||
        s.integer > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(s.integer);
}

std::optional<float> toFloat(const Scalar& s) {
    if (s.kind == Scalar::Kind::Integer) return static_cast<float>(s.integer);
    if (s.kind != Scalar::Kind::Number) return std::nullopt;
    float v = 0;
    const char* first = s.text.data();
    const char* last = first + s.text.size();
    auto [end, ec] = std::from_chars(first, last, v);
    // Checking end refuses text with anything left over after the number, and 1e39 yields none
    // because no float can hold it.
    if (ec != std::errc{} || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace engine::json
