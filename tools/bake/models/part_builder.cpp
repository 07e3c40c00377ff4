/*
 * Turns a tree of parts into one list of triangles. `Build` sets the blend shape and the default
 * style, then `BuildChild` makes a part by calling its kind, which is handed the builder and can
 * so build nested parts, definitions or copies of named ones. Each part inherits its group's style
 * and passes through the same steps: placing, deforming, shading, finishing, binding and
 * multiplying. Named parts are kept from one `Build` to the next.
 */
#include "tools/bake/models/part_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/models/finishes.h"
#include "tools/bake/models/shape_kinds.h"

namespace Bake::Models {
namespace {

// Accepted on a part of whatever kind. A key that a step of `BuildChild` reads must be listed here
// or among the kind's own, or `KindOf` rejects it.
constexpr std::string_view CommonKeys[] = {"name",    "at",      "rotate", "scale",   "color",    "material",
                                           "shading", "push",    "jitter", "stripes", "gradient", "paint",
                                           "mottle",  "normals", "inside", "bones",   "blend",    "share",
                                           "repeat",  "places",  "mirror", "seed",    "hidden"};

const ShapeKind& KindOf(const Node& part) {
    const auto kinds = ShapeKinds();
    // The first kind whose name is a key of the part wins, so the order of `ShapeKinds` decides
    // between two.
    const auto kind = std::ranges::find_if(kinds, [&](const ShapeKind& each) { return part.Find(each.name); });
    if (kind == kinds.end()) part.Fail("a part needs a shape, `use` or `parts`");
    for (const auto& [key, value] : part.Entries())
        if (key != kind->name && std::ranges::count(CommonKeys, key) + std::ranges::count(kind->keys, key) == 0)
            value.Fail(fmt::format("'{}' takes no key '{}'", kind->name, key));
    return *kind;
}

float CreaseAngle(const Node& shading) {
    if (shading.AsString() == "flat") return 0;
    return shading.AsString() == "smooth" ? 180 : shading.AsFloat();
}

// The original is not kept unless one of the placements leaves it where it is.
Surface Copies(const Surface& original, const std::vector<glm::mat4>& placements) {
    Surface copies;
    for (const glm::mat4& placement : placements) {
        Surface copy = original;
        Transform(copy, placement);
        Append(copies, copy);
    }
    return copies;
}

// The three keys build on each other: a `repeat` of 3, two `places` and `mirror` give 3 * 2 * 2 =
// 12 copies.
void Multiply(Surface& surface, const Node& part) {
    if (const Node* repeat = part.Find("repeat")) {
        repeat->AllowKeys({"count", "at", "rotate", "scale"});
        std::vector<glm::mat4> placements{glm::mat4(1)};
        // Each step is applied on top of the one before: a count of 3 with `at` [1, 0, 0] puts
        // copies at x = 0, 1 and 2. The identity in front keeps the original.
        for (int i = 1; i < CountOr(*repeat, "count", 2); ++i)
            placements.push_back(ReadPlacement(*repeat) * placements.back());
        surface = Copies(surface, placements);
    }
    if (const Node* places = part.Find("places")) {
        std::vector<glm::mat4> placements;
        for (const Node& place : places->Items()) {
            place.AllowKeys({"at", "rotate", "scale"});
            placements.push_back(ReadPlacement(place));
        }
        surface = Copies(surface, placements);
    }
    if (ValueOr(part, "mirror", false)) {
        // The image joins the original instead of replacing it. Its bound triangles switch sides,
        // so a part mirrored once by itself and again by its group is back on the bones as named.
        Surface image = Copies(surface, {glm::scale(glm::mat4(1), vec3(-1, 1, 1))});
        // A triangle that is bound later, by a group, means the bones as that group names them.
        for (Triangle& triangle : image) triangle.mirrored = triangle.binding && !triangle.mirrored;
        Append(surface, image);
    }
}

}  // namespace

// Scales first, then rotates, then moves: with `scale` [2, 2, 2] and `at` [0, 1, 0], the point (1,
// 0, 0) goes to (2, 1, 0).
glm::mat4 ReadPlacement(const Node& map) {
    return glm::translate(glm::mat4(1), ValueOr(map, "at", vec3(0))) *
           glm::mat4_cast(Rotation(ValueOr(map, "rotate", vec3(0)))) *
           glm::scale(glm::mat4(1), ValueOr(map, "scale", vec3(1)));
}

// Both are held by reference and must outlive the builder.
PartBuilder::PartBuilder(const Description& description, const Skeleton& skeleton)
    : description(description), skeleton(skeleton) {}

Surface PartBuilder::Build(const Node& part, std::string_view shape) {
    // Remembered for `BuildDefinition`, which has to apply the same shape to definitions met
    // deeper in the tree.
    currentShape = shape;
    Node defaults = Node::Map();
    for (const char* key : {"material", "shading"})
        if (const Node value = description.Section(key); !value.IsNull()) defaults.Set(key, value);
    return BuildChild(ForShape(part, shape), StyleOf(defaults, {}));
}

Surface PartBuilder::BuildChild(const Node& part, PartStyle style) {
    const ShapeKind& kind = KindOf(part);
    style = StyleOf(part, std::move(style));
    Surface surface = kind.build(part, style, *this);
    // Nested parts have set theirs by now, so only triangles still without a material take this
    // one.
    for (Triangle& triangle : surface)
        if (triangle.material.empty()) triangle.material = style.material;

    // Comes before the steps below, so they work in the space of the group around the part.
    Transform(surface, ReadPlacement(part));
    const bool isDeformed = Deform(surface, part);
    // Other surfaces keep the normals their kind gave them.
    if (kind.needsNormals || isDeformed) Shade(surface, style.creaseAngle);
    Finish(surface, part, description);
    Bind(surface, part);
    Multiply(surface, part);

    // Stored with its copies and bones, and even when hidden, so a part can exist just to be
    // referred to. A later part of the same name replaces it.
    if (const Node* name = part.Find("name")) namedParts[name->AsString()] = surface;
    return ValueOr(part, "hidden", false) ? Surface() : surface;
}

Surface PartBuilder::BuildDefinition(const Node& use, const PartStyle& style) {
    constexpr int MaxDepth = 16;
    // Counts nesting, not uses: 16 levels are allowed, and parts side by side do not add up
    // because each use lowers the count again.
    if (++definitionDepth > MaxDepth) use.Fail("a definition uses itself");
    Surface surface = BuildChild(ForShape(description.Instantiate(use), currentShape), style);
    --definitionDepth;
    return surface;
}

// The reference stays valid while other parts are named, as a std::map does not move its elements,
// but its contents change if the name is used again.
const Surface& PartBuilder::Named(const Node& name) const {
    const auto found = namedParts.find(name.AsString());
    if (found == namedParts.end()) name.Fail(fmt::format("no earlier part is named '{}'", name.AsString()));
    return found->second;
}

PartStyle PartBuilder::StyleOf(const Node& part, PartStyle outer) const {
    if (const Node* color = part.Find("color")) outer.color = Color(*color);
    if (const Node* shading = part.Find("shading")) outer.creaseAngle = CreaseAngle(*shading);
    Read(part, "material", outer.material);
    return outer;
}

void PartBuilder::Bind(Surface& surface, const Node& part) const {
    auto binding = std::make_shared<Binding>();
    for (const Node& bone : OneOrMany(Optional(part, "bones"))) {
        // The other side must exist too, because a mirrored triangle refers to it while the chain
        // keeps the names as written.
        for (const std::string& name : {bone.AsString(), OtherSide(bone.AsString())})
            if (skeleton.Find(name) < 0) bone.Fail(fmt::format("there is no bone '{}'", name));
        binding->chain.push_back(bone.AsString());
    }
    // Without bones of its own, a part leaves the bindings of the parts inside it alone.
    if (binding->chain.empty()) return;
    Read(part, "blend", binding->blend);
    if (const Node* share = part.Find("share")) binding->share = share->AsFloat();

    const bool isGroup = part.Find("parts") || part.Find("use");
    for (Triangle& triangle : surface) {
        // A group only fills in where its parts named no bones. Other kinds rebind everything,
        // including triangles that arrive with a binding.
        if (isGroup && triangle.binding) continue;
        triangle.binding = binding;
        triangle.mirrored = false;
    }
}

}  // namespace Bake::Models
