#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The part of the published MS-NRBF format that a save file uses: classes of one library whose members are
/// booleans, 32-bit integers, floats, other classes and integer arrays. Reading yields plain data; no name in a
/// stream ever constructs anything.
namespace Corvalen::EngineLibrary::Nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MemberType { Boolean = 0, Int32 = 1, Single = 2, Class = 3, Int32Array = 4 };

struct Member {
    std::string name;
    MemberType type;
    std::string className;  ///< For `MemberType::Class`.
};

/// Names an object or array of the same stream; 0 is null.
struct Reference {
    int32_t id = 0;
};

using Value = std::variant<bool, int32_t, float, Reference>;

struct Object {
    std::string className;
    std::map<std::string, Value, std::less<>> members;
};

/// Everything in one stream, by id.
struct Graph {
    int32_t rootId = 0;
    std::map<int32_t, Object> objects;
    std::map<int32_t, std::vector<int32_t>> arrays;
};

/// Reads untrusted bytes in time and memory proportional to their number. Throws `FormatError` unless they are
/// exactly one stream whose classes are all among `classNames`.
Graph Read(std::span<const uint8_t> bytes, std::span<const std::string_view> classNames);

/// Writes a stream record by record. The root is the first class written and has the id `RootId`.
class Writer {
public:
    static constexpr int32_t RootId = 1;

    explicit Writer(std::string_view libraryName);

    /// Starts an object. One value for each member must follow, in order.
    void BeginClass(int32_t id, std::string_view className, std::span<const Member> members);
    void Write(bool value);
    void Write(int32_t value);
    void Write(float value);
    void WriteEnum(std::string_view className, int32_t value);
    /// Returns the id under which the object or array must be written later.
    int32_t WriteReference();
    void WriteNull();
    void WriteArray(int32_t id, std::span<const int32_t> values);

    /// Ends the stream.
    std::vector<uint8_t> Finish();

private:
    template <class Code>
    void WriteCode(Code code) {
        bytes.push_back(static_cast<uint8_t>(code));
    }
    void WriteString(std::string_view text);

    std::vector<uint8_t> bytes;
    int32_t nextId = 3;  ///< After the root and the library.
};

/// The one member of an enumeration's class.
inline constexpr char EnumMember[] = "value__";

}  // namespace Corvalen::EngineLibrary::Nrbf
