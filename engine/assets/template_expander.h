#pragma once

#include "engine/assets/template.h"

namespace Engine {

/// Turns a template's description into one without parameters, nested templates or overrides.
class TemplateExpander {
public:
    /// The key under which a renamed object lists the names that it had.
    static constexpr std::string_view FormerNames = "formerNames";

    /// Sets the template's expanded form from its source. Throws ContentError.
    static void Expand(Template& tree);

private:
    explicit TemplateExpander(Template& owner) : owner(owner) {}

    Node ExpandRoot(const Node& source, const Node* arguments);
    Node ExpandObject(const Node& object);
    void LayOver(Node& object, const Node& changes);

    Template& owner;
    int depth = 0;
};

}  // namespace Engine
