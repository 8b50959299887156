/*
 * Parses a binary object stream and returns its root object as a flat list of primitive, string
 * and null members. StreamReader moves one cursor through the header and then record by record up
 * to MessageEnd, collecting libraries, class layouts, strings and object ids; only the root's
 * members are kept. After that it resolves string references, asks the binder whether the class is
 * accepted, and builds the Object. Failures travel as ParseError up to readRoot, which turns them
 * into an error text.
 */
#include "Engine/Serialization/NrbfReader.h"

#include <bit>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Engine/Serialization/Utf.h"

// Every record consumes at least one byte and member objects are refused, so nesting is one level deep and
// both work and memory grow linearly with the input; no length or count is trusted before it is checked
// against the bytes left.

namespace engine::nrbf {
namespace {

// The class records hold the unbroken range 1 to 5, which isClassRecord relies on. A code without
// a name here, such as 7, ends in an unsupported-record error.
enum class RecordType : std::uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

// Internal to the parse and not derived from std::exception; readRoot catches it by this type.
struct ParseError {
    std::string message;
};

struct MemberInfo {
    std::string name;
    // Members of classes stored without types are read as records, like Object members.
    BinaryType kind = BinaryType::Object;
    // Meaningful only when kind is Primitive.
    PrimitiveType primitive = PrimitiveType::Null;
};

struct ClassInfo {
    std::string name;
    // Stays empty for system classes, whose records carry no library id.
    std::string library;
    std::vector<MemberInfo> members;
    // For each member, the index of the first primitive member at or after it (members.size() when
    // none), so a null run is checked at once however many members it covers.
    std::vector<std::size_t> nextPrimitive;
};

// A member as read; a reference is resolved once the whole stream is in, since it may point forwards.
struct RawMember {
    PrimitiveType type = PrimitiveType::Null;
    Value value;
    std::optional<std::int32_t> reference;
};

// What a member value record stands for: one value, or a run of nulls.
struct ValueRecord {
    RawMember member;
    // 0 means that member holds the value or reference; above 0, member is unused and this many
    // slots are null.
    std::int64_t nulls = 0;
};

// Codes are compared as raw bytes so that an unknown one can still be printed in an error.
bool isRecordType(std::uint8_t code, RecordType type) {
    return code == static_cast<std::uint8_t>(type);
}

bool isClassRecord(std::uint8_t code) {
    return code >= static_cast<std::uint8_t>(RecordType::ClassWithId) &&
           code <= static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes);
}

class StreamReader {
public:
    // Borrows the bytes, which must outlive the reader. A reader serves one read(), since its
    // tables and cursor are not reset.
    explicit StreamReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    Object read(const Binder& binder);

private:
    [[noreturn]] void fail(const std::string& message) const {
        // The offset is where the current record or inline member starts, not the byte at which
        // reading failed.
        throw ParseError{"offset " + std::to_string(recordStart_) + ": " + message};
    }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    void require(std::size_t count) const {
        // Comparing with the bytes left, instead of adding count to pos_, cannot overflow.
        if (count > remaining()) fail("stream ends inside a record");
    }

    template <typename T>
    T readLe() {
        require(sizeof(T));
        // The bytes are joined low first whatever the host's byte order, so 34 12 gives 0x1234.
        // Working unsigned keeps shifts into the top bit defined; the final cast restores the
        // sign, so FF FF as int16 is -1.
        std::make_unsigned_t<T> bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::make_unsigned_t<T>>(bytes_[pos_ + i]) << (8 * i);
        pos_ += sizeof(T);
        return static_cast<T>(bits);
    }
    std::uint8_t readByte() { return readLe<std::uint8_t>(); }
    std::int32_t readInt32() { return readLe<std::int32_t>(); }
    std::size_t readCount(const char* what);
    std::string readText(std::size_t length);
    std::string readString();
    std::string readChar();
    PrimitiveType readPrimitiveType(bool inlineValue);
    Value readPrimitive(PrimitiveType type);

    std::uint8_t beginRecord();
    void readHeader();
    void readLibrary();
    void readStringRecord(RawMember& out);
    void readClassRecord(std::uint8_t code);
    ClassInfo readClassInfo(bool typed, bool system);
    const std::string& libraryName(std::int32_t libraryId);
    ValueRecord readValueRecord(const MemberInfo& info);
    void readMembers(const ClassInfo& info, std::vector<RawMember>* out);
    void registerObject(std::int32_t id);
    Value resolve(std::int32_t id, const std::string& memberName) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::size_t recordStart_ = 0;
    // Set by the header; readClassRecord compares every object id with it to recognise the root.
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, ClassInfo>
        classes_; // member layouts, by the id of the object declaring them
    // Every string object by id, wherever it appeared, as the targets for member references.
    std::unordered_map<std::int32_t, std::string> strings_;
    // Strings and class objects share this one id space.
    std::unordered_set<std::int32_t> objectIds_;
    // The object that declared the root's layout, which differs from rootId_ when the root reuses
    // another object's layout. Empty until the root has been read in full.
    std::optional<std::int32_t> rootClass_;
    std::vector<RawMember> rootMembers_;
};

// A count or length may not exceed the bytes left, since every item it counts takes at least one.
std::size_t StreamReader::readCount(const char* what) {
    // Read signed, so that a set top bit is reported as negative instead of becoming a huge count.
    const std::int32_t count = readInt32();
    if (count < 0) fail(std::string("negative ") + what);
    if (static_cast<std::size_t>(count) > remaining())
        fail(std::string(what) + " runs past the end of the stream");
    return static_cast<std::size_t>(count);
}

std::string StreamReader::readText(std::size_t length) {
    require(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    // The conversion serves only as a check and its result is dropped; the text is kept as UTF-8.
    if (!utf::toUtf16(text)) fail("string is not valid UTF-8");
    pos_ += length;
    return text;
}

// Length in 7-bit groups, low group first: at most five bytes and at most 2^31 - 1, so the fifth byte
// carries three bits and no continuation.
std::string StreamReader::readString() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        const std::uint8_t b = readByte();
        if (group == 4 && b > 0x07) fail("string length prefix is over five bytes or over 2^31 - 1");
        // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    if (length > remaining())
        fail("string length " + std::to_string(length) + " runs past the end of the stream");
    return readText(length);
}

std::string StreamReader::readChar() {
    require(1);
    const std::uint8_t lead = bytes_[pos_];
    // A char has no length prefix, so its lead byte gives the length: E2 means three bytes. A
    // stray continuation byte such as 80 counts as two here and is then refused by readText's
    // UTF-8 check.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return readText(length);
}

// With inlineValue the highest code accepted is 16; without it, as for the element type of an
// array member, 17 and 18 pass too.
PrimitiveType StreamReader::readPrimitiveType(bool inlineValue) {
    const std::uint8_t code = readByte();
    // Null and String are type codes of arrays and method calls, never of a value written inline.
    if (code < 1 || code > 18 || code == 4 || (inlineValue && code >= 17))
        fail("invalid primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
}

// Widens small integers to 64 bits, signed and unsigned apart, so Value needs no alternative for
// each width. The casts choose that alternative; the type stored beside the value still tells the
// original width.
Value StreamReader::readPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return readByte() != 0;
    case PrimitiveType::Byte:
        return static_cast<std::uint64_t>(readByte());
    case PrimitiveType::Char:
        return readChar();
    case PrimitiveType::Decimal:
        return readString();
    case PrimitiveType::Double:
        return std::bit_cast<double>(readLe<std::uint64_t>());
    case PrimitiveType::Int16:
        return static_cast<std::int64_t>(readLe<std::int16_t>());
    case PrimitiveType::Int32:
        return static_cast<std::int64_t>(readInt32());
    case PrimitiveType::Int64:
        return readLe<std::int64_t>();
    case PrimitiveType::SByte:
        return static_cast<std::int64_t>(readLe<std::int8_t>());
    case PrimitiveType::Single:
        return std::bit_cast<float>(readLe<std::uint32_t>());
    case PrimitiveType::TimeSpan:
        return readLe<std::int64_t>();
    case PrimitiveType::DateTime:
        return readLe<std::uint64_t>();
    case PrimitiveType::UInt16:
        return static_cast<std::uint64_t>(readLe<std::uint16_t>());
    case PrimitiveType::UInt32:
        return static_cast<std::uint64_t>(readLe<std::uint32_t>());
    case PrimitiveType::UInt64:
        return readLe<std::uint64_t>();
    case PrimitiveType::Null:
    case PrimitiveType::String:
        break;
    }
    // Reached for Null and String, which break out of the switch above. Since fail does not
    // return, the function needs no value here.
    fail("primitive type " + std::to_string(static_cast<int>(type)) + " has no inline value");
}

std::uint8_t StreamReader::beginRecord() {
    // Set before the check for an empty rest, so that error too names the place where a record was
    // expected.
    recordStart_ = pos_;
    if (remaining() == 0) fail("stream ends before its end record");
    return readByte();
}

void StreamReader::readHeader() {
    if (!isRecordType(beginRecord(), RecordType::SerializationHeader))
        fail("stream does not start with a serialization header");
    // The root is known only by its id at this point; its record may come anywhere later in the
    // stream.
    rootId_ = readInt32();
    readInt32(); // header id: only meaningful for remoting messages
    const std::int32_t major = readInt32();
    const std::int32_t minor = readInt32();
    if (major != 1 || minor != 0)
        fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
}

void StreamReader::readLibrary() {
    const std::int32_t id = readInt32();
    std::string name = readString();
    // emplace keeps the first name when the id is already taken, and the false it reports becomes
    // the error.
    if (!libraries_.emplace(id, std::move(name)).second)
        fail("library id " + std::to_string(id) + " appears twice");
}

// The reference points into libraries_ and stays valid as more libraries are added. Some callers
// want only the check that the id is declared.
const std::string& StreamReader::libraryName(std::int32_t libraryId) {
    const auto it = libraries_.find(libraryId);
    if (it == libraries_.end())
        fail("class names library " + std::to_string(libraryId) + ", which is not declared");
    return it->second;
}

void StreamReader::registerObject(std::int32_t id) {
    if (!objectIds_.insert(id).second) fail("object id " + std::to_string(id) + " appears twice");
}

void StreamReader::readStringRecord(RawMember& out) {
    const std::int32_t id = readInt32();
    std::string text = readString();
    registerObject(id);
    out.type = PrimitiveType::String;
    // The text is stored twice: here for the member that holds it, and in strings_ for members
    // that refer to it by id.
    out.value = text;
    strings_.emplace(id, std::move(text));
}

// Reads in stream order: class name, member names, all the kinds, then the extra data some kinds
// need, and last the library id. The kinds take a loop of their own because they stand together
// ahead of the extra data.
ClassInfo StreamReader::readClassInfo(bool typed, bool system) {
    ClassInfo info;
    info.name = readString();
    const std::size_t count = readCount("member count");
    // Grown as names arrive rather than sized by the count, so memory follows the bytes actually read.
    for (std::size_t i = 0; i < count; ++i)
        info.members.push_back({readString()});
    if (typed) {
        for (auto& member : info.members) {
            const std::uint8_t kind = readByte();
            if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                fail("invalid member type " + std::to_string(kind) + " for " + member.name);
            member.kind = static_cast<BinaryType>(kind);
        }
        for (auto& member : info.members) {
            switch (member.kind) {
            case BinaryType::Primitive:
                member.primitive = readPrimitiveType(true);
                break;
            case BinaryType::PrimitiveArray:
                // The element type is not kept, but its byte must be consumed or every later field
                // would be read from the wrong place. The class names below are read for the same
                // reason.
                readPrimitiveType(false);
                break;
            case BinaryType::SystemClass:
                readString();
                break;
            case BinaryType::Class:
                readString();
                libraryName(readInt32());
                break;
            default:
                break;
            }
        }
    }
    if (!system) info.library = libraryName(readInt32());
    info.nextPrimitive.resize(info.members.size());
    // Filled from the back, carrying the nearest primitive along: the kinds Object, Primitive,
    // Object give 1, 1, 3, where 3 means none follows.
    for (std::size_t i = info.members.size(), next = i; i-- > 0;) {
        if (info.members[i].kind == BinaryType::Primitive) next = i;
        info.nextPrimitive[i] = next;
    }
    return info;
}

// Reads the record that fills a non-primitive slot, passing over library declarations in front of
// it.
ValueRecord StreamReader::readValueRecord(const MemberInfo& info) {
    ValueRecord result;
    for (;;) {
        const std::uint8_t code = beginRecord();
        switch (static_cast<RecordType>(code)) {
        case RecordType::BinaryLibrary:
            readLibrary();
            continue; // declared just before its first use
        case RecordType::BinaryObjectString:
            readStringRecord(result.member);
            return result;
        case RecordType::MemberPrimitiveTyped: {
            const PrimitiveType type = readPrimitiveType(true);
            result.member.type = type;
            result.member.value = readPrimitive(type);
            return result;
        }
        case RecordType::MemberReference:
            result.member.reference = readInt32();
            return result;
        case RecordType::ObjectNull:
            result.nulls = 1;
            return result;
        case RecordType::ObjectNullMultiple256:
            result.nulls = readByte();
            break;
        case RecordType::ObjectNullMultiple:
            result.nulls = readInt32();
            break;
        default:
            // This refusal is what keeps readMembers from recursing.
            if (isClassRecord(code)) fail("member " + info.name + " holds an object, which is not supported");
            fail("unsupported record type " + std::to_string(code) + " in member " + info.name);
        }
        // A run of 0 has to fail here, since readMembers takes nulls == 0 to mean that a value was
        // read. The int32 form of the count can also be negative.
        if (result.nulls < 1) fail("null run of " + std::to_string(result.nulls) + " in member " + info.name);
        return result;
    }
}

// Values go to out only for the root; other objects are checked and dropped. A null run is skipped
// whole: a stream of small objects reusing a layout of many members costs no more than its bytes.
void StreamReader::readMembers(const ClassInfo& info, std::vector<RawMember>* out) {
    const std::size_t count = info.members.size();
    if (out) out->reserve(count);
    for (std::size_t i = 0; i < count;) {
        const MemberInfo& member = info.members[i];
        if (member.kind == BinaryType::Primitive) {
            // An inline primitive has no record byte, so beginRecord is not called and the error
            // offset is set by hand.
            recordStart_ = pos_;
            RawMember value{member.primitive, readPrimitive(member.primitive), std::nullopt};
            if (out) out->push_back(std::move(value));
            ++i;
            continue;
        }
        ValueRecord record = readValueRecord(member);
        if (record.nulls == 0) {
            if (out) out->push_back(std::move(record.member));
            ++i;
            continue;
        }
        // With 5 members and i at 3, a run of 2 fits and a run of 3 fails. This check also keeps i
        // + run within the member count.
        if (record.nulls > static_cast<std::int64_t>(count - i))
            fail("null run of " + std::to_string(record.nulls) + " passes the last member");
        const auto run = static_cast<std::size_t>(record.nulls);
        // With nextPrimitive 1, 1, 3 and i at 0, a run of 1 passes, but a run of 2 would cover
        // member 1 and fails.
        if (info.nextPrimitive[i] < i + run)
            fail("null run covers primitive member " + info.members[info.nextPrimitive[i]].name);
        // Default RawMembers stand for the nulls, which keeps out in step with info.members, index
        // for index.
        if (out) out->resize(out->size() + run);
        i += run;
    }
}

void StreamReader::readClassRecord(std::uint8_t code) {
    const auto type = static_cast<RecordType>(code);
    const std::int32_t objectId = readInt32();
    registerObject(objectId);
    std::int32_t layoutId = objectId;
    if (type == RecordType::ClassWithId) {
        layoutId = readInt32();
        // Only ids that declared a layout are in classes_, so an object cannot name itself, a
        // later object, or one that reused a layout.
        if (!classes_.contains(layoutId))
            fail("object " + std::to_string(objectId) + " reuses the layout of unknown object " +
                 std::to_string(layoutId));
    } else {
        const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                           type == RecordType::SystemClassWithMembersAndTypes;
        const bool system =
            type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        // The key is always new, because registerObject has already refused a repeated id.
        classes_.emplace(objectId, readClassInfo(typed, system));
    }
    const bool isRoot = objectId == rootId_;
    // The layout reference holds through the call, since reading members adds nothing to classes_.
    // Ids are unique, so rootMembers_ is filled at most once.
    readMembers(classes_.at(layoutId), isRoot ? &rootMembers_ : nullptr);
    if (isRoot) rootClass_ = layoutId;
}

// Runs after the last record, so these errors name the member instead of an offset. The string is
// copied, which lets several members refer to the same one.
Value StreamReader::resolve(std::int32_t id, const std::string& memberName) const {
    if (const auto it = strings_.find(id); it != strings_.end()) return it->second;
    if (objectIds_.contains(id))
        throw ParseError{"member " + memberName + " refers to object " + std::to_string(id) +
                         ", which is not a string"};
    throw ParseError{"member " + memberName + " refers to object " + std::to_string(id) +
                     ", which is missing"};
}

Object StreamReader::read(const Binder& binder) {
    readHeader();
    for (;;) {
        const std::uint8_t code = beginRecord();
        if (isRecordType(code, RecordType::MessageEnd)) break;
        if (isRecordType(code, RecordType::BinaryLibrary)) {
            readLibrary();
        } else if (isRecordType(code, RecordType::BinaryObjectString)) {
            // Only the RawMember is dropped; the string itself stays in strings_ for references to
            // find.
            RawMember ignored;
            readStringRecord(ignored);
        } else if (isClassRecord(code)) {
            readClassRecord(code);
        } else {
            fail("unsupported record type " + std::to_string(code));
        }
    }
    if (!rootClass_) {
        // An id that is registered but never became the root class belongs to a string.
        const bool present = objectIds_.contains(rootId_);
        throw ParseError{"root object " + std::to_string(rootId_) +
                         (present ? " is not a class" : " is missing")};
    }
    const ClassInfo& info = classes_.at(*rootClass_);
    Object root;
    root.members.reserve(info.members.size());
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        // readMembers left exactly one entry per member of the layout, so the same index serves
        // both lists.
        RawMember& raw = rootMembers_[i];
        Member member{info.members[i].name, raw.type, std::move(raw.value)};
        if (raw.reference) {
            // A reference carries no type of its own, and resolve yields nothing but strings.
            member.type = PrimitiveType::String;
            member.value = resolve(*raw.reference, member.name);
        }
        root.members.push_back(std::move(member));
    }
    // An empty binder refuses every class. The binder is asked only after the whole stream has
    // been checked and the references resolved, and for a system class it gets an empty library
    // name.
    std::optional<std::string> bound = binder ? binder(info.library, info.name) : std::nullopt;
    if (!bound) throw ParseError{"class " + info.name + " of library \"" + info.library + "\" is refused"};
    root.className = info.name;
    root.libraryName = info.library;
    root.boundType = std::move(*bound);
    return root;
}

} // namespace

// The first member of that name wins. The pointer leads into members and is good only while that
// vector is unchanged.
const Member* Object::find(std::string_view name) const {
    for (const Member& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

Result readRoot(std::span<const std::uint8_t> bytes, const Binder& binder) {
    Result result;
    try {
        // root is assigned only when read returns, so a failed parse leaves it as constructed.
        // Exceptions of other types, such as one thrown by the binder, pass through to the caller.
        result.root = StreamReader(bytes).read(binder);
    } catch (const ParseError& error) {
        result.error = "NRBF: " + error.message;
    } catch (const std::bad_alloc&) {
        result.error = "NRBF: out of memory";
    }
    return result;
}

} // namespace engine::nrbf
