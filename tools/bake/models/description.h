#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/base/node.h"

namespace Bake::Models {

using Engine::Node;

/// A model's YAML with its includes merged in.
class Description {
public:
    /// Gives the text of a file by its path in the content folder; throws when there is none.
    using FileReader = std::function<std::string(const std::string& path)>;

    Description(const std::string& path, const FileReader& read);

    /// A top-level key with each "$name" replaced by its value; null when it is absent.
    Node Section(std::string_view key) const;

    /// The part that `use` names, with the arguments of `with` in place of its parameters.
    Node Instantiate(const Node& use) const;

    /// A palette name or a colour written out.
    glm::vec4 Color(const Node& color) const;

private:
    void Merge(const std::string& path, const FileReader& read, int depth);
    Node Substitute(const Node& node, const Node& arguments, int depth = 0) const;

    Node root = Node::Map();
};

/// `node` with every `{rest: a, Shape: b}` in it replaced by the value for `shape`, or else the one for "rest".
Node ForShape(const Node& node, std::string_view shape);

/// The value of a key, or null.
const Node& Optional(const Node& map, std::string_view key);

/// Sets `value` when the map has the key.
void Read(const Node& map, std::string_view key, float& value);
void Read(const Node& map, std::string_view key, bool& value);
void Read(const Node& map, std::string_view key, std::string& value);
void Read(const Node& map, std::string_view key, glm::vec2& value);
void Read(const Node& map, std::string_view key, glm::vec3& value);

template <class T>
T ValueOr(const Node& map, std::string_view key, T value) {
    Read(map, key, value);
    return value;
}

/// A whole number that must be at least `least`.
int CountOr(const Node& map, std::string_view key, int fallback, int least = 1);

/// A list's items; any other value but null counts as a list of one.
std::span<const Node> OneOrMany(const Node& node);

}  // namespace Bake::Models
