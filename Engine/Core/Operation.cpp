/*
 * Turns loosely typed arguments into the type an operation takes and then runs the operation by
 * name. invokeOperation looks the name up in the component's table, has convertArg build a
 * matching OpArg, and passes that to the stored callable. The callable reads the variant with
 * std::get, so the conversion must leave exactly the alternative that the entry's kind names.
 * describe renders values for error lines and also supplies the text form of numbers.
 */
#include "Engine/Core/Operation.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"

namespace engine {

std::string describe(const OpArg& arg) {
    // std::visit needs an overload for every alternative of OpArg, so a type added there needs one
    // here too.
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buf[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float, so 0.1f gives 0.1. That always fits in 32 characters.
            auto r = std::to_chars(buf, buf + sizeof buf, f);
            return std::string(buf, r.ptr);
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(V{}, arg);
}

namespace {
bool parseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be consumed: "12" passes, while "12a", " 12" and an empty string fail.
    // Out-of-range numbers fail through r.ec.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool parseFloat(const std::string& s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts "inf" and "nan", so the finite check is what keeps them out.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(out);
}
} // namespace

bool convertArg(const OpArg& in, ParamKind kind, OpArg& out) {
    switch (kind) {
    case ParamKind::None:
        out = std::monostate{};
        return true; // an argument given to an operation without one is ignored
    case ParamKind::Bool:
        if (auto b = std::get_if<bool>(&in)) return out = *b, true;
        // Any non-zero int is true, but text is stricter: the int 2 converts and the text "2" does
        // not.
        if (auto i = std::get_if<int>(&in)) return out = (*i != 0), true;
        if (auto s = std::get_if<std::string>(&in)) {
            if (*s == "true" || *s == "1") return out = true, true;
            if (*s == "false" || *s == "0") return out = false, true;
        }
        return false;
    case ParamKind::Int:
        // A float is never cut down to an int; it falls through to the refusal.
        if (auto i = std::get_if<int>(&in)) return out = *i, true;
        if (auto b = std::get_if<bool>(&in)) return out = int(*b), true;
        if (auto s = std::get_if<std::string>(&in)) {
            // Parsing into a local keeps `out` untouched on failure, since "12a" stores 12 before
            // it is rejected.
            int v;
            if (parseInt(*s, v)) return out = v, true;
        }
        return false;
    case ParamKind::Float:
        if (auto f = std::get_if<float>(&in)) return out = *f, true;
        if (auto i = std::get_if<int>(&in)) return out = float(*i), true;
        if (auto s = std::get_if<std::string>(&in)) {
            float v;
            if (parseFloat(*s, v)) return out = v, true;
        }
        return false;
    case ParamKind::Text:
        if (auto s = std::get_if<std::string>(&in)) return out = *s, true;
        // A missing argument becomes empty text, whereas Bool, Int and Float refuse it.
        if (std::holds_alternative<std::monostate>(in)) return out = std::string(), true;
        if (std::holds_alternative<int>(in) || std::holds_alternative<float>(in)) {
            out = describe(in);
            return true;
        }
        return false;
    }
    return false;
}

const OperationTable::Entry* OperationTable::find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
}

bool invokeOperation(Component& c, std::string_view name, const OpArg& arg) {
    const OperationTable::Entry* e = c.operations().find(name);
    if (!e) return false;
    OpArg converted;
    if (!convertArg(arg, e->kind, converted)) {
        Log::error("operation " + std::string(name) + " cannot take the argument " + describe(arg));
        // True means the name was found, so a caller does not mistake a bad argument for an
        // unknown operation.
        return true;
    }
    e->call(c, converted);
    return true;
}

} // namespace engine
