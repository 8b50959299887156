#pragma once
// Test-only writer of BinaryFormatter (MS-NRBF) records, field by field in the format's published layout,
// so each test spells out the bytes it hands the reader. It checks nothing: tests also write bad streams.
#include "Engine/Serialization/NrbfReader.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::nrbf::test {

// One member of a class written with types. className and libraryId describe SystemClass and Class members.
struct MemberDecl {
    std::string name;
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className = {};
    std::int32_t libraryId = 0;
};

class NrbfWriter {
public:
    std::vector<std::uint8_t> bytes;

    // Plain fields, little-endian.
    NrbfWriter& u8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    template <typename T>
    NrbfWriter& le(T v) {
        const auto bits = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u8(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    NrbfWriter& i32(std::int32_t v) { return le(v); }
    NrbfWriter& f32(float v) { return le(std::bit_cast<std::uint32_t>(v)); }
    NrbfWriter& f64(double v) { return le(std::bit_cast<std::uint64_t>(v)); }
    NrbfWriter& raw(std::initializer_list<std::uint8_t> v) {
        bytes.insert(bytes.end(), v);
        return *this;
    }
    // 7 bits per byte, low group first, high bit set on all but the last byte.
    NrbfWriter& lengthPrefix(std::uint32_t length) {
        while (length >= 0x80) {
            u8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        return u8(static_cast<std::uint8_t>(length));
    }
    // LengthPrefixedString: the byte count, then the UTF-8 bytes.
    NrbfWriter& str(std::string_view s) {
        lengthPrefix(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    NrbfWriter& type(PrimitiveType t) { return u8(static_cast<std::uint8_t>(t)); }

    // Records. Class records write only their metadata; the member values follow as separate calls.
    NrbfWriter& header(std::int32_t rootId, std::int32_t major = 1, std::int32_t minor = 0) {
        return u8(0).i32(rootId).i32(-1).i32(major).i32(minor);
    }
    NrbfWriter& classWithId(std::int32_t objectId, std::int32_t metadataId) {
        return u8(1).i32(objectId).i32(metadataId);
    }
    NrbfWriter& systemClassWithMembers(std::int32_t objectId, std::string_view name,
                                       const std::vector<std::string>& members) {
        return u8(2).classInfo(objectId, name, members);
    }
    NrbfWriter& classWithMembers(std::int32_t objectId, std::string_view name,
                                 const std::vector<std::string>& members, std::int32_t libraryId) {
        return u8(3).classInfo(objectId, name, members).i32(libraryId);
    }
    NrbfWriter& systemClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                               const std::vector<MemberDecl>& members) {
        return u8(4).classInfo(objectId, name, members).memberTypeInfo(members);
    }
    NrbfWriter& classWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                         const std::vector<MemberDecl>& members, std::int32_t libraryId) {
        return u8(5).classInfo(objectId, name, members).memberTypeInfo(members).i32(libraryId);
    }
    NrbfWriter& objectString(std::int32_t objectId, std::string_view value) {
        return u8(6).i32(objectId).str(value);
    }
    // MemberPrimitiveTyped: the type code; the value follows as a plain field.
    NrbfWriter& primitiveTyped(PrimitiveType t) { return u8(8).type(t); }
    NrbfWriter& memberReference(std::int32_t idRef) { return u8(9).i32(idRef); }
    NrbfWriter& objectNull() { return u8(10); }
    NrbfWriter& messageEnd() { return u8(11); }
    NrbfWriter& library(std::int32_t libraryId, std::string_view name) {
        return u8(12).i32(libraryId).str(name);
    }
    NrbfWriter& objectNullMultiple256(std::uint8_t count) { return u8(13).u8(count); }
    NrbfWriter& objectNullMultiple(std::int32_t count) { return u8(14).i32(count); }

private:
    static std::string_view nameOf(const std::string& name) { return name; }
    static std::string_view nameOf(const MemberDecl& member) { return member.name; }

    // ClassInfo: object id, class name, member count, member names.
    template <typename Members>
    NrbfWriter& classInfo(std::int32_t objectId, std::string_view name, const Members& members) {
        i32(objectId).str(name).i32(static_cast<std::int32_t>(members.size()));
        for (const auto& member : members)
            str(nameOf(member));
        return *this;
    }
    // MemberTypeInfo: one binary type per member, then the extra info of those that have one.
    NrbfWriter& memberTypeInfo(const std::vector<MemberDecl>& members) {
        for (const MemberDecl& member : members)
            u8(static_cast<std::uint8_t>(member.kind));
        for (const MemberDecl& member : members) {
            if (member.kind == BinaryType::Primitive || member.kind == BinaryType::PrimitiveArray)
                type(member.primitive);
            else if (member.kind == BinaryType::SystemClass)
                str(member.className);
            else if (member.kind == BinaryType::Class)
                str(member.className).i32(member.libraryId);
        }
        return *this;
    }
};

} // namespace engine::nrbf::test
