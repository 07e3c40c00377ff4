#pragma once

#include <map>

#include "tools/bake/models/description.h"
#include "tools/bake/models/skeleton.h"

namespace Bake::Models {

/// What a part takes from the groups around it unless it says otherwise.
struct PartStyle {
    vec4 color{1};
    std::string material = "Materials/Lit";
    float creaseAngle = 180;
};

/// Turns the parts of one model into surfaces. Faults in the description throw Engine::ContentError.
class PartBuilder {
public:
    PartBuilder(const Description& description, const Skeleton& skeleton);

    /// The part as it is in a blend shape, or at "rest", in the space of the group around it.
    Surface Build(const Node& part, std::string_view shape = "rest");

    /// For the kinds of part in shape_kinds.cpp.
    Surface BuildChild(const Node& part, PartStyle style);
    Surface BuildDefinition(const Node& use, const PartStyle& style);
    vec4 Color(const Node& color) const { return description.Color(color); }
    /// An earlier part, by its `name`.
    const Surface& Named(const Node& name) const;

private:
    PartStyle StyleOf(const Node& part, PartStyle outer) const;
    void Bind(Surface& surface, const Node& part) const;

    const Description& description;
    const Skeleton& skeleton;
    std::map<std::string, Surface> namedParts;
    std::string currentShape;
    int definitionDepth = 0;
};

/// From the keys `at`, `rotate` and `scale`.
glm::mat4 ReadPlacement(const Node& map);

}  // namespace Bake::Models
