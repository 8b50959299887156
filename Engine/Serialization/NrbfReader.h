#pragma once
// Reader of .NET BinaryFormatter streams (MS-NRBF), enough for the oldest save files: one root object of a
// plain class whose members are primitives or strings. The input is untrusted: a malformed stream gives an
// error text, never an exception, and nothing is built that the binder has not accepted.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The stream's own type codes; 4 is unused by the format.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// How a class record declares the type of each member.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Signed integers and TimeSpan ticks are int64, unsigned integers and the raw 64 bits of a DateTime
// (ticks plus kind) are uint64, Char and Decimal are their text. Single stays float so it is exact.
using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, float, std::string>;

struct Member {
    std::string name;
    PrimitiveType type = PrimitiveType::Null; // Null for a null member, String for a string
    Value value;
};

struct Object {
    std::string className;   // as stored, namespace and nesting included ("Ns.Outer+Inner")
    std::string libraryName; // as stored; empty for the runtime's own classes, which name no library
    std::string boundType;   // what the binder mapped the class to
    std::vector<Member> members;

    // The first member of that name, or null.
    const Member* find(std::string_view name) const;
};

// Says whether the root object may be produced, and as which local type; nullopt refuses the stream.
using Binder =
    std::function<std::optional<std::string>(std::string_view assemblyName, std::string_view typeName)>;

struct Result {
    std::optional<Object> root;
    std::string error; // empty when root is set

    explicit operator bool() const { return root.has_value(); }
};

// Reads the stream up to its end record and returns the object its header names as root. Objects that
// hold other objects, and arrays, are refused.
Result readRoot(std::span<const std::uint8_t> bytes, const Binder& binder);

} // namespace engine::nrbf
