#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace Engine {

/// A fault in authored data. The message starts with the file and, where known, the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Parsed YAML that remembers where it was written. Every `As...` throws a ContentError that says what was expected.
class Node {
public:
    enum class Kind { Null = 0, Scalar = 1, List = 2, Map = 3 };
    struct Entry;

    /// Changes with every change to what `Pack` writes, so that data packed by an older build can be told apart.
    static constexpr int PackedVersion = 1;
    /// Trees nested deeper than this are neither packed nor read back.
    static constexpr int MaxPackedDepth = 200;

    Node() = default;
    /// Reads YAML text, or the packed form that `Pack` writes, told apart by its first byte. In YAML, anchors, aliases
    /// and the merge key `<<` are resolved, and a key given twice is an error. Faulty text or damaged packed data
    /// throws a ContentError that starts with `fileName`; every node read reports `fileName` as its file.
    static Node Parse(std::string_view text, std::string fileName);
    /// The tree in a binary form that `Parse` reads many times faster than YAML: a NUL byte, which no YAML text
    /// starts with, and the form's version, then each node's kind, line, text, items and entries in order. The file
    /// is not kept, as `Parse` is given it. Throws a ContentError for a tree nested deeper than `MaxPackedDepth`.
    std::string Pack() const;

    static Node Scalar(std::string text);
    static Node Number(double value);
    static Node Numbers(std::initializer_list<float> values);
    static Node List();
    static Node List(std::vector<Node> items);
    static Node Map();

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Null counts as an empty list or map.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    std::vector<Node>& EditItems();
    std::vector<Entry>& EditEntries();

    /// The value of a map's key; nothing when it is absent.
    const Node* Find(std::string_view key) const;
    /// The same for a key that must be there.
    const Node& operator[](std::string_view key) const;
    /// Fails on a key of this map that is not among the given ones.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    Node& Set(std::string key, Node value);
    void Remove(std::string_view key);

    /// Null counts as the empty string.
    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A vector is a list of its components, or one number for all of them.
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    Vector4 AsVector4() const;
    /// "#RRGGBB", "#RRGGBBAA", or a list of three or four numbers.
    Color AsColor() const;
    /// An enumerator's name, or a list of names whose bits are combined.
    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsEnumerator(Enumerators<E>()));
    }

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// A copy of `value` that reports this node's place, for values derived from this one.
    Node Derive(Node value) const;

private:
    friend class NodeBuilder;
    friend class PackedReader;

    int AsEnumerator(std::span<const Enumerator> enumerators) const;
    void AsFloats(std::span<float> values) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
    void PackInto(std::string& bytes, int depth) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace Engine
