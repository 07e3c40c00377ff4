/*
 * Loads a model's YAML into one tree and answers queries on it. Merge reads a file's includes
 * before the file's own keys, so the including file overrides what it includes. The tree keeps its
 * "$name" references as written; Section and Instantiate resolve them on a copy at each call. The
 * free functions below read single values out of the nodes that result.
 */
#include "tools/bake/models/description.h"

#include <fmt/format.h>

namespace Bake::Models {
namespace {

constexpr int MaxDepth = 16;

template <class Function>
Node MapChildren(Node node, Function&& function) {
    // The node was passed by value, so the edits touch this copy and leave the caller's tree as it
    // was.
    if (node.IsList())
        for (Node& item : node.EditItems()) item = function(item);
    if (node.IsMap())
        for (Node::Entry& entry : node.EditEntries()) entry.value = function(entry.value);
    return node;
}

}  // namespace

Description::Description(const std::string& path, const FileReader& read) {
    Merge(path, read, 0);
}

void Description::Merge(const std::string& path, const FileReader& read, int depth) {
    const Node file = Node::Parse(read(path), path);
    file.AllowKeys({"include", "scale", "material", "shading", "palette", "values", "define", "bones", "meshes",
                    "limbs", "poses", "clips", "scenery"});
    for (const Node& include : OneOrMany(Optional(file, "include"))) {
        // The count is of nesting, not of files: includes may go 16 levels below the first file,
        // and one level more is taken for a circle.
        if (depth == MaxDepth) include.Fail("includes go round in a circle");
        try {
            Merge(include.AsString() + ".parts.yaml", read, depth + 1);
        } catch (const Engine::ContentError&) {
            // Passed on unchanged, so an error inside an included file is not reported again at
            // each include above it. Other exceptions, such as those of the reader, are pinned to
            // the include that caused them.
            throw;
        } catch (const std::exception& error) {
            include.Fail(error.what());
        }
    }
    for (const auto& [key, value] : file.Entries()) {
        const Node* earlier = root.Find(key);
        Node merged = value;
        // Maps merge one level deep: an entry of the same name is replaced whole, not combined.
        // Lists and scalars replace the earlier value outright.
        if (earlier && value.IsMap()) {
            merged = *earlier;
            for (const Node::Entry& entry : value.Entries()) merged.Set(entry.key, entry.value);
        }
        root.Set(key, std::move(merged));
    }
}

Node Description::Section(std::string_view key) const {
    return Substitute(Optional(root, key), {});
}

Node Description::Instantiate(const Node& use) const {
    const Node& name = use["use"];
    const Node* definition = Optional(root, "define").Find(name.AsString());
    if (!definition) name.Fail(fmt::format("nothing is defined as '{}'", name.AsString()));

    // The defaults under "params" also serve as the list of permitted names, so an argument
    // without a default is refused.
    Node arguments = Optional(*definition, "params");
    for (const auto& [key, value] : Optional(use, "with").Entries()) {
        if (!arguments.Find(key)) value.Fail(fmt::format("'{}' has no parameter '{}'", name.AsString(), key));
        arguments.Set(key, value);
    }
    Node part = *definition;
    part.Remove("params");
    return Substitute(part, arguments);
}

Node Description::Substitute(const Node& node, const Node& arguments, int depth) const {
    // Only a scalar that begins with '$' is a reference; a '$' further in stays plain text.
    if (!node.IsScalar() || !node.AsString().starts_with('$'))
        return MapChildren(node, [&](const Node& child) { return Substitute(child, arguments, depth); });

    const std::string name = node.AsString().substr(1);
    const Node* value = arguments.Find(name);
    if (!value) value = Optional(root, "values").Find(name);
    if (!value) node.Fail(fmt::format("there is no value '{}'", name));
    if (depth == MaxDepth) node.Fail(fmt::format("'{}' is given in terms of itself", name));
    // The arguments are dropped here, so a parameter's value can refer to "values" but not to
    // other parameters. A default of `width: $width` therefore takes the shared value of that name
    // instead of circling. The depth grows per reference followed, not per level of the tree.
    return Substitute(*value, {}, depth + 1);
}

glm::vec4 Description::Color(const Node& color) const {
    const Node* written = &color;
    if (color.IsScalar() && !color.AsString().starts_with('#')) {
        written = Optional(root, "palette").Find(color.AsString());
        if (!written) color.Fail(fmt::format("the palette has no colour '{}'", color.AsString()));
    }
    const Engine::Color value = written->AsColor();
    return {value.r, value.g, value.b, value.a};
}

Node ForShape(const Node& node, std::string_view shape) {
    if (const Node* rest = node.IsMap() ? node.Find("rest") : nullptr) {
        const Node* variant = node.Find(shape);
        // The chosen value is searched again, so one choice may contain another.
        return ForShape(variant ? *variant : *rest, shape);
    }
    return MapChildren(node, [&](const Node& child) { return ForShape(child, shape); });
}

const Node& Optional(const Node& map, std::string_view key) {
    // Static, so that the returned reference stays valid when the key is missing. Otherwise it
    // points into `map` and lives no longer than that does.
    static const Node Null;
    const Node* value = map.Find(key);
    return value ? *value : Null;
}

void Read(const Node& map, std::string_view key, float& value) {
    if (const Node* node = map.Find(key)) value = node->AsFloat();
}

void Read(const Node& map, std::string_view key, bool& value) {
    if (const Node* node = map.Find(key)) value = node->AsBool();
}

void Read(const Node& map, std::string_view key, std::string& value) {
    if (const Node* node = map.Find(key)) value = node->AsString();
}

void Read(const Node& map, std::string_view key, glm::vec2& value) {
    if (const Node* node = map.Find(key)) value = node->AsVector2();
}

void Read(const Node& map, std::string_view key, glm::vec3& value) {
    if (const Node* node = map.Find(key)) value = node->AsVector3();
}

int CountOr(const Node& map, std::string_view key, int fallback, int least) {
    const Node* node = map.Find(key);
    // The fallback is returned without being held against `least`.
    if (!node) return fallback;
    if (node->AsInt() < least) node->Fail(fmt::format("'{}' must be at least {}", key, least));
    return node->AsInt();
}

std::span<const Node> OneOrMany(const Node& node) {
    if (node.IsList() || node.IsNull()) return node.Items();
    // The span points at `node` itself, which must outlive it.
    return {&node, 1};
}

}  // namespace Bake::Models
