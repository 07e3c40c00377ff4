/*
 * Flattens a template's description into one plain tree of objects. ExpandRoot settles the
 * parameters and substitutes them throughout; ExpandObject then starts from the nested template's
 * tree, if one is named, and lays the object's own fields over it. LayOver calls ExpandObject
 * again for children, so the two recurse down the tree. Substitution has to come first, because
 * template names, arguments and override paths may themselves contain `$` parameters.
 */
#include "engine/assets/template_expander.h"

#include <fmt/format.h>

#include "engine/assets/read_context.h"

namespace Engine {
namespace {

constexpr int MaximumNesting = 32;

/// The parameter named by the `$` at `at`; null when it names none.
const Node* ParameterAt(const std::string& text, std::size_t at, const Node& parameters, std::size_t& length) {
    // `length` counts the `$` too, and a name ends at the first character that is not a letter or
    // digit: in "$size/2" it is 5, for the parameter `size`.
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) != 0; };
    length = std::find_if_not(text.begin() + at + 1, text.end(), isNameCharacter) - text.begin() - at;
    return parameters.Find(std::string_view(text).substr(at + 1, length - 1));
}

// Replaces the parameters inside a text. The search goes on behind the inserted value, so a `$` in
// a value is not expanded again, and a `$` that names no parameter stays as it is. With n = 12,
// "Lamp$n" becomes "Lamp12" and the search resumes at 6.
std::string Interpolate(std::string text, const Node& parameters) {
    for (std::size_t at = text.find('$'), length; at != std::string::npos; at = text.find('$', at)) {
        const Node* value = ParameterAt(text, at, parameters, length);
        if (value) text.replace(at, length, value->AsString());
        at += value ? value->AsString().size() : 1;
    }
    return text;
}

void Substitute(Node& node, const Node& parameters) {
    if (node.IsList()) {
        for (Node& item : node.EditItems()) Substitute(item, parameters);
    } else if (node.IsMap()) {
        for (Node::Entry& entry : node.EditEntries()) {
            entry.key = Interpolate(std::move(entry.key), parameters);
            Substitute(entry.value, parameters);
        }
    } else if (const std::string& text = node.AsString(); text.find('$') != std::string::npos) {
        std::size_t length = 0;
        // A text that is nothing but one parameter takes over its node, so a list or map can be
        // passed: "$size" may become a list, while "$size m" becomes text.
        const Node* whole = text[0] == '$' ? ParameterAt(text, 0, parameters, length) : nullptr;
        node = whole && length == text.size() ? *whole : node.Derive(Node::Scalar(Interpolate(text, parameters)));
    }
}

/// The value of `key`, added as null at the place of `where` when it is absent.
Node& Slot(Node& map, std::string_view key, const Node& where) {
    for (Node::Entry& entry : map.EditEntries())
        if (entry.key == key) return entry.value;
    return map.Set(std::string(key), where.Derive({}));
}

// Maps merge key by key, while scalars, lists and nulls replace what was there: {a: {x: 1, y: 2}}
// changed by {a: {y: 3}} gives {a: {x: 1, y: 3}}.
void Merge(Node& base, const Node& changes) {
    for (const auto& [key, value] : changes.Entries()) {
        Node& slot = Slot(base, key, value);
        // A field's map that names its type describes a new object rather than changes to the old one.
        if (slot.IsMap() && value.IsMap() && !value.Find("type"))
            Merge(slot, value);
        else
            slot = value;
    }
}

/// The shallowest object of that name below `top`.
Node* FindBelow(Node& top, std::string_view name) {
    std::vector<Node*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i]->Find("children")) continue;
        for (Node& child : Slot(*queue[i], "children", top).EditItems()) {
            if (const Node* childName = child.Find("name"); childName && childName->AsString() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Each part of the path may lie at any depth below the one before, so "Arm/Hand" also finds a Hand
// inside Arm's Sleeve.
Node& FindOverridden(Node& top, std::string_view path, const Node& where) {
    const std::size_t slash = path.find('/');
    Node* found = FindBelow(top, path.substr(0, slash));
    if (!found) where.Fail(fmt::format("expected an object \"{}\" to override", path));
    return slash == std::string_view::npos ? *found : FindOverridden(*found, path.substr(slash + 1), where);
}

}  // namespace

void TemplateExpander::Expand(Template& tree) {
    tree.expanded = TemplateExpander(tree).ExpandRoot(tree.source, nullptr);
}

Node TemplateExpander::ExpandRoot(const Node& source, const Node* arguments) {
    Node root = source;
    Node parameters = source.Find("parameters") ? source["parameters"] : Node::Map();
    root.Remove("parameters");
    root.Remove("type");
    if (arguments) {
        for (const auto& [name, value] : arguments->Entries()) {
            if (!parameters.Find(name)) value.Fail(fmt::format("the template has no parameter \"{}\"", name));
            // An argument that passes on an unset parameter leaves the default.
            if (!value.IsNull()) parameters.Set(name, value);
        }
    }
    if (!parameters.Entries().empty()) Substitute(root, parameters);
    Node result = ExpandObject(root);
    // A template that extends another goes by its own file's name, and still answers to the other's.
    if (!root.Find("name") && result.Find("name")) {
        Node former = result["name"];
        result.Remove("name");
        Slot(result, FormerNames, former).EditItems().push_back(former);
    }
    return result;
}

Node TemplateExpander::ExpandObject(const Node& object) {
    Node result = object.Derive(Node::Map());
    if (const Node* name = object.Find("template"); name && !name->IsNull()) {
        // The 32nd level still passes and the 33rd fails.
        if (++depth > MaximumNesting) name->Fail("the template includes itself");
        ReadContext context{.dependencies = &owner.dependencies};
        const auto nested = context.ReadAsset(*name, TypeFilter::Of<Template>()).As<Template>();
        const Node* arguments = object.Find("with");
        // Arguments change the substitution, so the nested source is expanded anew; without them
        // its finished form is copied.
        result = arguments ? ExpandRoot(nested->source, arguments) : nested->expanded;
        if (!result.Find("name")) result.Set("name", name->Derive(Node::Scalar(nested->Name())));
        --depth;
    }
    LayOver(result, object);
    return result;
}

// Applies an object's fields to a tree that is already expanded. A null leaves the present value,
// components merge by type, children are added behind the present ones, and other keys replace.
// Overrides come last so that they can reach the children just added.
void TemplateExpander::LayOver(Node& object, const Node& changes) {
    changes.AllowKeys({"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children",
                       "template", "with", "overrides"});
    for (const auto& [key, value] : changes.Entries()) {
        if (value.IsNull() || key == "template" || key == "with" || key == "overrides") continue;
        if (key == "components") {
            Node& components = Slot(object, key, value);
            for (const auto& [type, fields] : value.Entries()) {
                if (fields.IsScalar() && fields.AsString() == "remove")
                    components.Remove(type);
                else
                    Merge(Slot(components, type, fields), fields);
            }
        } else if (key == "children") {
            for (const Node& child : value.Items())
                if (!child.IsNull()) Slot(object, key, value).EditItems().push_back(ExpandObject(child));
        } else {
            if (key == "name" && object.Find(key)) {
                Node former = object[key];
                Slot(object, FormerNames, value).EditItems().push_back(std::move(former));
            }
            object.Set(key, value);
        }
    }
    if (const Node* overrides = changes.Find("overrides")) {
        for (const auto& [path, value] : overrides->Entries()) {
            // LayOver skips these two keys, so without this check they would be dropped in
            // silence.
            if (value.Find("template") || value.Find("with")) value.Fail("an override cannot change a nested template");
            LayOver(FindOverridden(object, path, value), value);
        }
    }
}

}  // namespace Engine
