/*
 * Parses and produces the binary record stream of a save. Read gives the bytes to a one-use
 * Reader, which consumes them front to back, recurses into classes written inline and fills a
 * Graph whose links are ids, not pointers; a failed check throws FormatError. The Writer appends
 * records to its buffer in call order and gives the buffer away in Finish. Both use the record and
 * type codes below, so changing a value breaks existing files.
 */
#include "game/core/save/nrbf.h"

#include <algorithm>
#include <bit>
#include <set>

namespace Corvalen::EngineLibrary::Nrbf {
namespace {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ArraySinglePrimitive = 15,
};
enum class BinaryType : uint8_t { Primitive = 0, Class = 4, PrimitiveArray = 7 };
enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

// The Writer's own choice; the Reader accepts whatever ids the stream's library records declare.
constexpr int32_t LibraryId = 2;
// Top-level records have depth 0, so depths 0 to 8 pass and 9 throws. This bounds the recursion
// through ReadReferable, ReadClass and ReadValue.
constexpr int MaxNesting = 8;

void Require(bool condition, const char* fault) {
    if (!condition) throw FormatError(fault);
}

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::span<const std::string_view> classNames)
        : rest(bytes), classNames(classNames) {}

    Graph ReadStream() {
        Require(ReadCode<RecordType>() == RecordType::Header, "no header");
        graph.rootId = ReadInt32();
        ReadInt32();
        const int32_t major = ReadInt32();
        const int32_t minor = ReadInt32();
        Require(major == 1 && minor == 0, "unknown format version");

        for (auto type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadReferable(type, 0);
        Require(rest.empty(), "bytes after the end");
        // A member is not moved by a plain return, which would copy the whole graph.
        return std::move(graph);
    }

private:
    // Every read goes through here, so this one check keeps them all inside the buffer. The result
    // points into the caller's bytes.
    std::span<const uint8_t> Take(size_t count) {
        Require(count <= rest.size(), "cut short");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <class Code>
    Code ReadCode() {
        return static_cast<Code>(Take(1)[0]);
    }

    int32_t ReadInt32() {
        const auto b = Take(4);
        return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
    }

    /// A count of items that each take at least `itemSize` of the remaining bytes.
    size_t ReadCount(size_t itemSize) {
        const int32_t count = ReadInt32();
        // Checked before the caller allocates: with 40 bytes left and items of 4, a count of 10
        // passes and 11 throws. Dividing avoids the overflow that a multiplication could bring.
        Require(count >= 0 && static_cast<size_t>(count) <= rest.size() / itemSize, "impossible count");
        return count;
    }

    std::string ReadString() {
        uint64_t length = 0;
        // Seven bits per byte, lowest group first, with the high bit meaning that more follow: AC
        // 02 gives 44 + (2 << 7) = 300. A sixth byte throws.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "impossible string length");
            const auto byte = ReadCode<uint8_t>();
            length |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) break;
        }
        const auto text = Take(length);
        return {text.begin(), text.end()};
    }

    std::string ReadClassName() {
        std::string name = ReadString();
        Require(std::ranges::find(classNames, name) != classNames.end(), "foreign class");
        return name;
    }

    // Only NextRecord fills the set, so a library record must come before the first class that
    // names it.
    void ReadLibraryId() { Require(libraries.contains(ReadInt32()), "unknown library"); }

    int32_t ReadNewId() {
        const int32_t id = ReadInt32();
        // Objects and arrays share one set, so an id cannot be in both maps. Negative ids pass,
        // since the Writer gives them to enum values.
        Require(id != 0 && ids.insert(id).second, "id used twice");
        return id;
    }

    /// A library record may stand before any other.
    RecordType NextRecord() {
        auto type = ReadCode<RecordType>();
        for (; type == RecordType::Library; type = ReadCode<RecordType>()) {
            libraries.insert(ReadInt32());
            ReadString();
        }
        return type;
    }

    int32_t ReadReferable(RecordType type, int depth) {
        Require(depth <= MaxNesting, "nested too deeply");
        if (type == RecordType::ArraySinglePrimitive) return ReadArray();
        Require(type == RecordType::ClassWithMembersAndTypes, "foreign record");
        return ReadClass(depth);
    }

    int32_t ReadArray() {
        const int32_t id = ReadNewId();
        auto& values = graph.arrays[id];
        values.resize(ReadCount(sizeof(int32_t)));
        Require(ReadCode<PrimitiveType>() == PrimitiveType::Int32, "foreign array");
        for (int32_t& value : values) value = ReadInt32();
        return id;
    }

    // The record holds all names, then all type codes, then the details of each type, the library
    // id and finally the values. The separate loops follow that layout and cannot be merged.
    int32_t ReadClass(int depth) {
        const int32_t id = ReadNewId();
        Object object{.className = ReadClassName()};
        // A member takes at least a length byte for its name, a type code and one byte of type
        // detail.
        std::vector<Member> members(ReadCount(3));
        for (Member& member : members) member.name = ReadString();
        const auto binaryTypes = Take(members.size());
        for (size_t i = 0; i < members.size(); ++i) members[i].type = ReadType(static_cast<BinaryType>(binaryTypes[i]));
        ReadLibraryId();

        for (Member& member : members) {
            Require(object.members.emplace(std::move(member.name), ReadValue(member.type, depth)).second,
                    "member named twice");
        }
        graph.objects.emplace(id, std::move(object));
        return id;
    }

    MemberType ReadType(BinaryType binaryType) {
        switch (binaryType) {
            case BinaryType::Primitive:
                switch (ReadCode<PrimitiveType>()) {
                    case PrimitiveType::Boolean: return MemberType::Boolean;
                    case PrimitiveType::Int32: return MemberType::Int32;
                    case PrimitiveType::Single: return MemberType::Single;
                }
                break;
            case BinaryType::Class:
                ReadClassName();
                ReadLibraryId();
                return MemberType::Class;
            case BinaryType::PrimitiveArray:
                if (ReadCode<PrimitiveType>() == PrimitiveType::Int32) return MemberType::Int32Array;
                break;
        }
        throw FormatError("foreign member type");
    }

    Value ReadValue(MemberType type, int depth) {
        if (type == MemberType::Boolean) return ReadCode<uint8_t>() != 0;
        if (type == MemberType::Int32) return ReadInt32();
        if (type == MemberType::Single) return std::bit_cast<float>(ReadInt32());

        // An enum also arrives this way, as an inline class: written first by the Writer it has id
        // -3, and the member becomes a Reference to object -3, which holds value__.
        const RecordType record = NextRecord();
        if (record == RecordType::ObjectNull) return Reference{};
        if (record != RecordType::MemberReference) return Reference{ReadReferable(record, depth + 1)};
        const int32_t id = ReadInt32();
        // Only the sign is checked, because the target may come later in the stream. Finding it is
        // left to the user of the Graph.
        Require(id > 0, "impossible reference");
        return Reference{id};
    }

    std::span<const uint8_t> rest;
    std::span<const std::string_view> classNames;
    std::set<int32_t> libraries;
    std::set<int32_t> ids;
    Graph graph;
};

}  // namespace

Graph Read(std::span<const uint8_t> bytes, std::span<const std::string_view> classNames) {
    return Reader(bytes, classNames).ReadStream();
}

Writer::Writer(std::string_view libraryName) {
    constexpr int32_t NoHeaders = -1, MajorVersion = 1, MinorVersion = 0;
    WriteCode(RecordType::Header);
    for (const int32_t value : {RootId, NoHeaders, MajorVersion, MinorVersion}) Write(value);
    WriteCode(RecordType::Library);
    Write(LibraryId);
    WriteString(libraryName);
}

void Writer::BeginClass(int32_t id, std::string_view className, std::span<const Member> members) {
    WriteCode(RecordType::ClassWithMembersAndTypes);
    Write(id);
    WriteString(className);
    Write(static_cast<int32_t>(members.size()));
    for (const Member& member : members) WriteString(member.name);
    // Codes for all members come first and their details in a second pass, because ReadClass takes
    // the codes as one block.
    for (const Member& member : members) {
        switch (member.type) {
            case MemberType::Class: WriteCode(BinaryType::Class); break;
            case MemberType::Int32Array: WriteCode(BinaryType::PrimitiveArray); break;
            default: WriteCode(BinaryType::Primitive);
        }
    }
    for (const Member& member : members) {
        switch (member.type) {
            case MemberType::Boolean: WriteCode(PrimitiveType::Boolean); break;
            case MemberType::Single: WriteCode(PrimitiveType::Single); break;
            case MemberType::Int32:
            case MemberType::Int32Array: WriteCode(PrimitiveType::Int32); break;
            case MemberType::Class:
                WriteString(member.className);
                Write(LibraryId);
                break;
        }
    }
    Write(LibraryId);
}

void Writer::Write(bool value) {
    WriteCode(value);
}

void Writer::Write(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) WriteCode(value >> shift);
}

void Writer::Write(float value) {
    Write(std::bit_cast<int32_t>(value));
}

void Writer::WriteEnum(std::string_view className, int32_t value) {
    const Member members[] = {{EnumMember, MemberType::Int32}};
    // A negative id marks a value that nothing refers to.
    BeginClass(-nextId++, className, members);
    Write(value);
}

// Shares its counter with WriteEnum: a first reference gets 3 and an enum after it -4. Write the
// promised record only after the current object's last value, or it would be read as the next
// value.
int32_t Writer::WriteReference() {
    WriteCode(RecordType::MemberReference);
    Write(nextId);
    return nextId++;
}

void Writer::WriteNull() {
    WriteCode(RecordType::ObjectNull);
}

void Writer::WriteArray(int32_t id, std::span<const int32_t> values) {
    WriteCode(RecordType::ArraySinglePrimitive);
    Write(id);
    Write(static_cast<int32_t>(values.size()));
    WriteCode(PrimitiveType::Int32);
    for (const int32_t value : values) Write(value);
}

std::vector<uint8_t> Writer::Finish() {
    WriteCode(RecordType::MessageEnd);
    return std::move(bytes);
}

void Writer::WriteString(std::string_view text) {
    size_t length = text.size();
    // The inverse of ReadString's loop: 300 is written as AC 02, and a length below 128 takes one
    // byte.
    for (; length >= 0x80; length >>= 7) WriteCode(length | 0x80);
    WriteCode(length);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

}  // namespace Corvalen::EngineLibrary::Nrbf
