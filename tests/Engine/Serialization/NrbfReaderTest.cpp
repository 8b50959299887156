/*
 * Builds byte streams with NrbfWriter and checks that readRoot() returns either the root class
 * with exact member types and values, or an error and no root. The writer's calls chain and append
 * records, so the order of calls is the order in the stream. A Binder sees the stored library and
 * type names and decides whether the class may be read. shopSave() is the well-formed sample that
 * the truncation and corruption tests damage; oneIntClass() and stringMembers() are unfinished
 * streams for the malformed cases.
 */
#include "Engine/Serialization/NrbfReader.h"
#include "tests/Engine/Serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::nrbf {
namespace {

using test::MemberDecl;
using test::NrbfWriter;

constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A binder returns the type name to bind to, or an empty optional to refuse. This one binds every
// class to its own stored name, so tests that are not about binding can ignore the step.
Binder acceptAll() {
    return [](std::string_view, std::string_view typeName) { return std::optional<std::string>(typeName); };
}

Result read(const NrbfWriter& w, const Binder& binder = acceptAll()) {
    return readRoot(w.bytes, binder);
}

// Floats compare by their bits, so 0.7f must come back as the very same value and NaN payloads survive.
bool sameValue(const Value& a, const Value& b) {
    // The index check comes first because std::get() below throws on another alternative. It also
    // keeps signed and unsigned apart: an int64 3 is not equal to a uint64 3.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    if (const auto* d = std::get_if<double>(&a))
        return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(std::get<double>(b));
    return a == b;
}

// A weapon-shop save as the old game wrote it: typed members, a string written once and then referenced.
NrbfWriter shopSave() {
    NrbfWriter w;
    // Object 1 is named as the root here. Library 2 is declared before the class, whose last
    // argument refers to it by that id.
    w.header(1).library(2, kGameLibrary);
    w.classWithMembersAndTypes(1, "CargarYGuardarTienda+DatosAGuardar",
                               {{"PistolaNivel", BinaryType::Primitive, PrimitiveType::Int32},
                                {"DanoPistola", BinaryType::Primitive, PrimitiveType::Single},
                                {"FusilAsaltoComprado", BinaryType::Primitive, PrimitiveType::Boolean},
                                {"PrecioMejorarFusil", BinaryType::Primitive, PrimitiveType::Int32},
                                {"Apodo", BinaryType::String},
                                {"ApodoAnterior", BinaryType::String},
                                {"Nota", BinaryType::String}},
                               2);
    // Values follow in the order the members were declared, with no names between them, so this
    // line and the next must match the list above one for one. The typed primitives are bare
    // bytes; the three string members are records: a string with id 3, a reference to that id, and
    // a null.
    w.i32(3).f32(0.7f).u8(1).i32(std::numeric_limits<std::int32_t>::min());
    w.objectString(3, "Guardaespaldas ñ").memberReference(3).objectNull();
    return w.messageEnd();
}

TEST(NrbfReaderTest, TypedSaveReadsBackExactly) {
    const Result result = read(shopSave());
    ASSERT_TRUE(result) << result.error;
    const Object& root = *result.root;
    EXPECT_EQ(root.className, "CargarYGuardarTienda+DatosAGuardar");
    EXPECT_EQ(root.libraryName, kGameLibrary);

    // Integers come back widened to 64 bits, with the stored width kept in the type. A reference
    // yields the string itself, just like the member that holds it, and a null string reports type
    // Null, not String.
    const std::vector<Member> expected = {
        {"PistolaNivel", PrimitiveType::Int32, std::int64_t{3}},
        {"DanoPistola", PrimitiveType::Single, 0.7f},
        {"FusilAsaltoComprado", PrimitiveType::Boolean, true},
        {"PrecioMejorarFusil", PrimitiveType::Int32, std::int64_t{std::numeric_limits<std::int32_t>::min()}},
        {"Apodo", PrimitiveType::String, std::string("Guardaespaldas ñ")},
        {"ApodoAnterior", PrimitiveType::String, std::string("Guardaespaldas ñ")},
        {"Nota", PrimitiveType::Null, std::monostate{}},
    };
    ASSERT_EQ(root.members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(root.members[i].name, expected[i].name);
        EXPECT_EQ(root.members[i].type, expected[i].type);
        EXPECT_TRUE(sameValue(root.members[i].value, expected[i].value));
    }
    ASSERT_NE(root.find("DanoPistola"), nullptr);
    EXPECT_EQ(root.find("DanoPistola")->name, "DanoPistola");
    EXPECT_EQ(root.find("Monedas"), nullptr);
}

// Each primitive both as a typed member (bare value) and as a MemberPrimitiveTyped record of an untyped
// class.
TEST(NrbfReaderTest, EveryPrimitiveTypeDecodes) {
    struct Case {
        PrimitiveType type;
        std::vector<std::uint8_t> bytes;
        Value expected;
    };
    // Bytes are little-endian, so 00 80 is 0x8000, which is -32768 as Int16. Signed types widen to
    // int64 and unsigned ones to uint64: FF is 255 as Byte but -1 as SByte. A Char is one to four
    // UTF-8 bytes and comes back as a string. Decimal is length-prefixed text and keeps its
    // trailing zero. DateTime is returned as its raw 64 bits, high bits included. The second
    // Single is a NaN with a payload, which only a comparison by bits can check.
    const std::vector<Case> cases = {
        {PrimitiveType::Boolean, {0x00}, false},
        {PrimitiveType::Boolean, {0x01}, true},
        {PrimitiveType::Byte, {0xFF}, std::uint64_t{255}},
        {PrimitiveType::SByte, {0xFF}, std::int64_t{-1}},
        {PrimitiveType::Int16, {0x00, 0x80}, std::int64_t{-32768}},
        {PrimitiveType::UInt16, {0xFF, 0xFF}, std::uint64_t{65535}},
        {PrimitiveType::Int32, {0xFE, 0xFF, 0xFF, 0xFF}, std::int64_t{-2}},
        {PrimitiveType::UInt32, {0xFF, 0xFF, 0xFF, 0xFF}, std::uint64_t{4294967295u}},
        {PrimitiveType::Int64, {0, 0, 0, 0, 0, 0, 0, 0x80}, std::numeric_limits<std::int64_t>::min()},
        {PrimitiveType::UInt64,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         std::numeric_limits<std::uint64_t>::max()},
        {PrimitiveType::Single, {0x33, 0x33, 0x33, 0x3F}, 0.7f},
        {PrimitiveType::Single, {0x01, 0x00, 0xC0, 0x7F}, std::bit_cast<float>(0x7FC00001u)},
        {PrimitiveType::Double, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, 0.1},
        {PrimitiveType::Char, {0x41}, std::string("A")},
        {PrimitiveType::Char, {0xC3, 0xB1}, std::string("ñ")},
        {PrimitiveType::Char, {0xF0, 0x9F, 0x98, 0x80}, std::string("\xF0\x9F\x98\x80")},
        {PrimitiveType::Decimal, {0x04, '1', '.', '5', '0'}, std::string("1.50")},
        {PrimitiveType::TimeSpan, {0x00, 0xE4, 0x0B, 0x54, 0x02, 0, 0, 0}, std::int64_t{10'000'000'000}},
        {PrimitiveType::DateTime, {0x01, 0, 0, 0, 0, 0, 0, 0x40}, std::uint64_t{0x4000000000000001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << static_cast<int>(c.type) << ", " << c.bytes.size() << " bytes");
        NrbfWriter typed;
        typed.header(1).systemClassWithMembersAndTypes(1, "Caja", {{"v", BinaryType::Primitive, c.type}});
        // The raw bytes are appended directly, so the expected values do not depend on the
        // writer's own number encoding. In this stream the class record has already named the
        // type; in the next one primitiveTyped() puts it in front of the value.
        typed.bytes.insert(typed.bytes.end(), c.bytes.begin(), c.bytes.end());
        typed.messageEnd();

        NrbfWriter untyped;
        untyped.header(1).systemClassWithMembers(1, "Caja", {"v"}).primitiveTyped(c.type);
        untyped.bytes.insert(untyped.bytes.end(), c.bytes.begin(), c.bytes.end());
        untyped.messageEnd();

        for (const NrbfWriter* w : {&typed, &untyped}) {
            const Result result = read(*w);
            ASSERT_TRUE(result) << result.error;
            ASSERT_EQ(result.root->members.size(), 1u);
            EXPECT_EQ(result.root->members[0].type, c.type);
            EXPECT_TRUE(sameValue(result.root->members[0].value, c.expected));
        }
    }
}

TEST(NrbfReaderTest, BinderGetsStoredNamesAndDecides) {
    std::string seenLibrary, seenType;
    const Binder recordingBinder = [&](std::string_view library, std::string_view type) {
        // The views are copied into strings so that the names can still be compared after the read
        // has finished.
        seenLibrary = library;
        seenType = type;
        return std::optional<std::string>("LegacyDatosBase");
    };

    NrbfWriter w;
    w.header(1).library(7, "OtraLibreria");
    w.classWithMembersAndTypes(1, "Juego.Antiguo.CargarYGuardar+DatosAGuardar",
                               {{"Monedas", BinaryType::Primitive, PrimitiveType::Int32}}, 7);
    w.i32(1500).messageEnd();
    const Result bound = read(w, recordingBinder);
    ASSERT_TRUE(bound) << bound.error;
    EXPECT_EQ(seenLibrary, "OtraLibreria");
    EXPECT_EQ(seenType, "Juego.Antiguo.CargarYGuardar+DatosAGuardar");
    EXPECT_EQ(bound.root->boundType, "LegacyDatosBase");

    // The runtime's own classes store no library name.
    NrbfWriter system;
    system.header(1).systemClassWithMembers(1, "System.Version", {}).messageEnd();
    ASSERT_TRUE(read(system, recordingBinder));
    EXPECT_EQ(seenLibrary, "");
    EXPECT_EQ(seenType, "System.Version");

    // There are two ways to refuse: a binder that returns an empty optional, and a Binder holding
    // no function at all. The second must give the same error instead of throwing when called.
    const Binder refuse = [](std::string_view, std::string_view) { return std::optional<std::string>(); };
    for (const Binder& binder : {refuse, Binder{}}) {
        const Result refused = read(w, binder);
        EXPECT_FALSE(refused);
        EXPECT_FALSE(refused.root.has_value());
        EXPECT_NE(refused.error.find("refused"), std::string::npos) << refused.error;
    }
}

TEST(NrbfReaderTest, UntypedMembersNullRunsAndInlineLibrary) {
    NrbfWriter w;
    w.header(1).library(2, kGameLibrary);
    w.classWithMembers(1, "CargarYGuardar+DatosAGuardar", {"Monedas", "a", "b", "c", "d", "e", "Nombre"}, 2);
    w.primitiveTyped(PrimitiveType::Int32).i32(250);
    // The runs fill members by count: one null for a, two for b and c, two for d and e. The
    // library record that follows takes up no member, so the string still lands in Nombre.
    w.objectNull().objectNullMultiple256(2).objectNullMultiple(2);
    w.library(4, "Otra").objectString(3, "Ana").messageEnd(); // a library may be declared between members
    const Result result = read(w);
    ASSERT_TRUE(result) << result.error;
    const std::vector<Member>& m = result.root->members;
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[0].value, Value(std::int64_t{250}));
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(m[i].type, PrimitiveType::Null) << m[i].name;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(m[i].value)) << m[i].name;
    }
    EXPECT_EQ(m[6].value, Value(std::string("Ana")));
}

// Many small objects that reuse a layout of many members, each filled by one null run: reading
// costs what the bytes cost, not members times objects (that would be 5e9 steps here).
TEST(NrbfReaderTest, NullRunsOverAWideLayoutCostNoMoreThanTheirBytes) {
    // Object 2 carries the wide layout and the others borrow it by id, so each adds only two short
    // records to the stream yet stands for 100000 null members. A reader that stored or visited
    // every member would do the 5e9 steps.
    constexpr std::int32_t kMembers = 100000, kObjects = 50000;
    NrbfWriter w;
    w.header(1).systemClassWithMembers(2, "Ancho", std::vector<std::string>(kMembers, "m"));
    w.objectNullMultiple(kMembers);
    for (std::int32_t id = 3; id < 3 + kObjects; ++id)
        w.classWithId(id, 2).objectNullMultiple(kMembers);
    // The root comes last although its id is 1: it is found by the id in the header, not by its
    // place in the stream.
    w.systemClassWithMembers(1, "Raiz", {"a"}).objectNull().messageEnd();
    const auto start = std::chrono::steady_clock::now();
    const Result result = read(w);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.root->className, "Raiz");
    // A generous limit for work in proportion to the bytes, but far too short for work in
    // proportion to members times objects.
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

TEST(NrbfReaderTest, StringReferencesResolveBackwardsAndForwards) {
    const std::vector<MemberDecl> members = {{"a", BinaryType::String}, {"b", BinaryType::Object}};
    NrbfWriter backwards;
    backwards.header(1).systemClassWithMembersAndTypes(1, "Caja", members);
    backwards.objectString(5, "uno").memberReference(5).messageEnd();

    // A string written after the root, as the writer does for members it defers.
    NrbfWriter forwards;
    forwards.header(1).systemClassWithMembersAndTypes(1, "Caja", members);
    // Member a points at id 5 before that string exists, and member b takes the string with id 6.
    // String 5 arrives only after the class is complete, so the reader has to fill in a
    // afterwards.
    forwards.memberReference(5).objectString(6, "dos").objectString(5, "uno").messageEnd();

    for (const auto& [w, b] : {std::pair{&backwards, "uno"}, std::pair{&forwards, "dos"}}) {
        const Result result = read(*w);
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.root->members[0].value, Value(std::string("uno")));
        EXPECT_EQ(result.root->members[0].type, PrimitiveType::String);
        EXPECT_EQ(result.root->members[1].value, Value(std::string(b)));
    }
}

TEST(NrbfReaderTest, ClassWithIdReusesEarlierLayout) {
    NrbfWriter w;
    w.header(2).library(3, kGameLibrary);
    w.classWithMembersAndTypes(1, "CargarYGuardarPistolaPerzonalizarEquipo+DatosAGuardar",
                               {{"UltimaPistolaEquipado", BinaryType::Primitive, PrimitiveType::Int32},
                                {"Pistola1Comprado", BinaryType::Primitive, PrimitiveType::Boolean}},
                               3);
    w.i32(1).u8(0);
    // Object 2 is the root and stores only its own values, taking names, types and library from
    // object 1. The values differ from those of object 1 (2 and true against 1 and false), so
    // returning the wrong object would show.
    w.classWithId(2, 1).i32(2).u8(1).messageEnd();
    const Result result = read(w);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.root->className, "CargarYGuardarPistolaPerzonalizarEquipo+DatosAGuardar");
    EXPECT_EQ(result.root->libraryName, kGameLibrary);
    EXPECT_EQ(result.root->members[0].value, Value(std::int64_t{2}));
    EXPECT_EQ(result.root->members[1].value, Value(true));
}

// A stream with one class and one primitive member, cut so that each case can append what it breaks.
NrbfWriter oneIntClass(std::int32_t rootId = 1) {
    // There is no messageEnd(), so a caller can add a bad record or leave the end out. Only the
    // header uses rootId; the class keeps id 1, which is how oneIntClass(9) gets a root that is
    // missing.
    NrbfWriter w;
    w.header(rootId).library(2, "L");
    w.classWithMembersAndTypes(1, "C", {{"n", BinaryType::Primitive, PrimitiveType::Int32}}, 2).i32(5);
    return w;
}

// Writes a class of string members and stops before their values, so the next record a caller
// appends is read as the value of s0.
NrbfWriter stringMembers(int count) {
    NrbfWriter w;
    w.header(1);
    std::vector<MemberDecl> members;
    for (int i = 0; i < count; ++i)
        members.push_back({"s" + std::to_string(i), BinaryType::String});
    w.systemClassWithMembersAndTypes(1, "C", members);
    return w;
}

TEST(NrbfReaderTest, MalformedStreamsAreRejected) {
    struct Case {
        const char* what;
        NrbfWriter stream;
        const char* errorFragment;
    };
    // Each stream should fail for one reason, and the fragment proves it was that reason and not
    // an earlier one. Where the writer has no call for a bad record, u8() writes the record type
    // by hand, followed by its fields: 6 starts a string with its id, 4 a class with id, name and
    // member count. The huge length and count cases declare 0x7FFFFFFF with only a few bytes
    // behind them, so they must be refused against what is left in the stream.
    const std::vector<Case> cases = {
        {"empty stream", NrbfWriter(), "ends before"},
        {"no header", NrbfWriter().messageEnd(), "serialization header"},
        {"other version", NrbfWriter().header(1, 2, 0).messageEnd(), "version 2.0"},
        {"second header", oneIntClass().header(1), "unsupported record type 0"},
        {"no end record", oneIntClass(), "ends before its end record"},
        {"huge length prefix", NrbfWriter().header(1).u8(6).i32(1).lengthPrefix(0x7FFFFFFF).str("x"),
         "runs past the end"},
        {"length prefix over 2^31-1", NrbfWriter().header(1).u8(6).i32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x08}),
         "length prefix"},
        {"six-byte length prefix",
         NrbfWriter().header(1).u8(6).i32(1).raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), "length prefix"},
        {"huge member count", NrbfWriter().header(1).u8(4).i32(1).str("C").i32(0x7FFFFFFF),
         "runs past the end"},
        {"negative member count", NrbfWriter().header(1).u8(4).i32(1).str("C").i32(-1), "negative"},
        {"invalid UTF-8", NrbfWriter().header(1).objectString(1, "\xC0\x80").messageEnd(), "UTF-8"},
        {"unpaired surrogate", NrbfWriter().header(1).objectString(1, "\xED\xA0\x80").messageEnd(), "UTF-8"},
        {"array record", NrbfWriter().header(1).u8(15).i32(1).i32(0).type(PrimitiveType::Int32).messageEnd(),
         "unsupported record type 15"},
        {"array as a member", stringMembers(1).u8(17).i32(2).i32(0).messageEnd(),
         "unsupported record type 17"},
        {"object as a member", stringMembers(1).systemClassWithMembers(2, "D", {}).messageEnd(),
         "holds an object"},
        {"bad binary type", NrbfWriter().header(1).u8(4).i32(1).str("C").i32(1).str("a").u8(8),
         "member type 8"},
        {"bad primitive type", NrbfWriter().header(1).systemClassWithMembers(1, "C", {"a"}).u8(8).u8(4),
         "primitive type 4"},
        {"string as a typed primitive",
         NrbfWriter()
             .header(1)
             .systemClassWithMembers(1, "C", {"a"})
             .primitiveTyped(PrimitiveType::String)
             .str("x"),
         "primitive type 18"},
        {"undeclared library", NrbfWriter().header(1).classWithMembers(1, "C", {}, 9).messageEnd(),
         "library 9"},
        {"library declared twice", oneIntClass().library(2, "L").messageEnd(), "library id 2 appears twice"},
        {"duplicate object id", oneIntClass().objectString(1, "x").messageEnd(), "object id 1 appears twice"},
        {"unknown layout", NrbfWriter().header(1).classWithId(1, 4).messageEnd(), "unknown object 4"},
        {"missing root", oneIntClass(9).messageEnd(), "root object 9 is missing"},
        {"string root", NrbfWriter().header(1).objectString(1, "x").messageEnd(), "not a class"},
        {"reference to nothing", stringMembers(1).memberReference(4).messageEnd(), "missing"},
        {"reference to an object", stringMembers(1).memberReference(1).messageEnd(), "not a string"},
        {"null run past the last member", stringMembers(2).objectNullMultiple256(3).messageEnd(),
         "passes the last"},
        {"empty null run", stringMembers(2).objectNullMultiple(0).messageEnd(), "null run of 0"},
        {"null run over a primitive",
         NrbfWriter()
             .header(1)
             .systemClassWithMembersAndTypes(1, "C", {{"s", BinaryType::String}, {"n"}})
             .objectNullMultiple256(2)
             .i32(0)
             .messageEnd(),
         "primitive member n"},
    };
    // EXPECT instead of ASSERT lets the remaining cases run after a failure, so one run reports
    // every case that breaks.
    for (const Case& c : cases) {
        const Result result = read(c.stream);
        EXPECT_FALSE(result) << c.what;
        EXPECT_FALSE(result.root.has_value()) << c.what;
        EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(NrbfReaderTest, EveryTruncationIsAnError) {
    const NrbfWriter save = shopSave();
    std::vector<std::uint8_t> bytes = save.bytes;
    // The whole save has to read first; otherwise the failures below would prove nothing about the
    // cuts.
    ASSERT_TRUE(readRoot(bytes, acceptAll()));
    // Cuts run from no bytes at all to one byte short. The last one still holds every member
    // value, so a reader must insist on the end record and not stop once the root is filled.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Result result = readRoot(std::span(bytes).first(length), acceptAll());
        EXPECT_FALSE(result) << "cut at " << length;
        EXPECT_FALSE(result.error.empty()) << "cut at " << length;
    }
    // Whatever follows the end record is not part of the stream.
    bytes.push_back(0xFF);
    EXPECT_TRUE(readRoot(bytes, acceptAll()));
}

// Corrupting any single byte must give either an object or an error, never a crash (run under the
// sanitizers).
TEST(NrbfReaderTest, CorruptedBytesNeverCrash) {
    const std::vector<std::uint8_t> original = shopSave().bytes;
    for (std::size_t i = 0; i < original.size(); ++i) {
        // The values sit at the edges of signed and unsigned bytes, so they turn lengths, counts,
        // ids and record types into very small or very large ones. Some equal the byte already
        // there, which leaves the save valid.
        for (const std::uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> bytes = original;
            bytes[i] = v;
            const Result result = readRoot(bytes, acceptAll());
            // Exactly one of root and error may be set. Success is allowed, since a changed byte
            // inside a number or a name can still give a readable object; a root with an error, or
            // neither, is not.
            EXPECT_NE(result.root.has_value(), !result.error.empty()) << "byte " << i << " = " << int(v);
        }
    }
}

} // namespace
} // namespace engine::nrbf
