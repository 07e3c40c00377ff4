/*
 * Turns the nodes of a model description into surfaces, with one build function for each kind of
 * part. ShapeKinds lists the kinds in a table, and a caller picks an entry by name and calls its
 * function with the node, the style and the builder. The functions read numbers and points from
 * the node, check that there are enough of them, and hand them to the solid, spline or decal
 * functions. Flat drawings all end in Decal, while groups and uses go back through the builder for
 * their content. Colours are settled here, so a finished surface carries them at its corners.
 */
#include "tools/bake/models/shape_kinds.h"

#include <fmt/format.h>

#include <cctype>

#include "tools/bake/models/decals.h"
#include "tools/bake/models/solids.h"
#include "tools/bake/models/spline.h"

namespace Bake::Models {
namespace {

// Takes the surface by value, so a freshly built one can be passed straight in and comes back with
// every corner's colour overwritten.
Surface Colored(Surface surface, vec4 color) {
    ForEachCorner(surface, [&](Corner& corner) { corner.color = color; });
    return surface;
}

const std::vector<Node>& AtLeast(const Node& list, size_t count) {
    if (list.Items().size() < count) list.Fail(fmt::format("expected at least {} points", count));
    return list.Items();
}

// `read` is a member function such as &Node::AsVector2. The point type is deduced from it, so one
// function serves both flat and spatial points.
template <class Point>
std::vector<Point> Points(const Node& list, size_t least, Point (Node::*read)() const) {
    std::vector<Point> points;
    for (const Node& point : AtLeast(list, least)) points.push_back((point.*read)());
    return points;
}

/// The numbers of a row of a loft or lathe. A colour at its end replaces `color`.
std::vector<float> ReadRow(const Node& row, vec4& color, const PartBuilder& builder) {
    std::vector<float> numbers;
    for (const Node& item : row.Items()) {
        const std::string& text = item.AsString();
        // A leading '#' or letter marks a colour, since a number starts with a digit, sign or
        // point. The cast is needed because isalpha is undefined for negative char values.
        if (text.starts_with('#') || std::isalpha(static_cast<unsigned char>(text[0]))) {
            // This is the caller's variable, so the colour also holds for the following rows until
            // one of them names another.
            color = builder.Color(item);
        } else {
            numbers.push_back(item.AsFloat());
        }
    }
    return numbers;
}

Loft ReadLoftOptions(const Node& part) {
    Loft loft;
    loft.sides = CountOr(part, "sides", loft.sides, 2);
    loft.steps = CountOr(part, "steps", loft.steps);
    Read(part, "front", loft.front);
    Read(part, "arc", loft.arc);
    Read(part, "squareness", loft.squareness);
    Read(part, "ribs", loft.ribs);
    Read(part, "twist", loft.twist);
    Read(part, "caps", loft.caps);
    Read(part, "blendColors", loft.blendColors);
    // `axis` and `away` stay empty without their keys, and Build tests for that: no axis means
    // sections square to the path, no `away` means fronts carried along it.
    if (const Node* axis = part.Find("axis")) loft.axis = axis->AsVector3();
    if (const Node* away = part.Find("away")) loft.away = away->AsVector3();
    return loft;
}

Surface BuildLoft(const Node& part, const PartStyle& style, PartBuilder& builder) {
    Loft loft = ReadLoftOptions(part);
    const Node* globe = part.Find("globe");
    if (globe) {
        globe->AllowKeys({"at", "radius"});
        // Fronts turn away from the globe's centre. This comes after the options are read, so it
        // wins over an `away` key.
        loft.away = (*globe)["at"].AsVector3();
    }
    vec4 color = style.color;
    for (const Node& row : AtLeast(part["loft"], 2)) {
        const std::vector<float> numbers = ReadRow(row, color, builder);
        // The front radius may be left out. `numbers.back()` is then the side radius again: [0, 1,
        // 0, 0.2] gives a circle of 0.2, [0, 1, 0, 0.2, 0.1] an ellipse of 0.2 by 0.1.
        if (numbers.size() != 4 && numbers.size() != 5) row.Fail("expected [x, y, z, radius, front radius, colour]");
        vec3 centre(numbers[0], numbers[1], numbers[2]);
        if (globe) {
            // With a globe, x and y are degrees around and up, and z is the height above its
            // surface. On a globe of radius (1, 1, 1) at the origin, the row (90, 0, 0.1) lands at
            // (1.1, 0, 0), and y = 90 points straight up.
            const vec3 outward = Rotation({-centre.y, centre.x, 0}) * vec3(0, 0, 1);
            centre = *loft.away + outward * ((*globe)["radius"].AsVector3() + centre.z);
        }
        loft.rings.push_back({centre, {numbers[3], numbers.back()}, color});
    }
    return Build(loft);
}

Surface BuildLathe(const Node& part, const PartStyle& style, PartBuilder& builder) {
    Loft loft = ReadLoftOptions(part);
    // Set after the options, so every section lies level whatever the profile does. Rows may run
    // upwards or downwards, as Build turns the surface round when they run against the axis.
    loft.axis = vec3(0, 1, 0);
    vec4 color = style.color;
    for (const Node& row : AtLeast(part["lathe"], 2)) {
        const std::vector<float> numbers = ReadRow(row, color, builder);
        if (numbers.size() != 2) row.Fail("expected [radius, y, colour]");
        loft.rings.push_back({{0, numbers[1], 0}, vec2(numbers[0]), color});
    }
    return Build(loft);
}

Surface BuildEllipsoid(const Node& part, const PartStyle& style, PartBuilder&) {
    // The default number of rows follows the sides: 8 sides give 8 / 2 + 1 = 5 rows.
    const int sides = CountOr(part, "sides", 8, 3);
    return Colored(Ellipsoid(part["ellipsoid"].AsVector3(), sides, CountOr(part, "rows", sides / 2 + 1, 2)),
                   style.color);
}

Surface BuildBox(const Node& part, const PartStyle& style, PartBuilder&) {
    return Colored(RoundedBox(part["box"].AsVector3(), ValueOr(part, "round", 0.0f), CountOr(part, "steps", 1)),
                   style.color);
}

Surface BuildExtrusion(const Node& part, const PartStyle& style, PartBuilder&) {
    auto outline = Points(part["extrude"], 3, &Node::AsVector2);
    // The first point is repeated so that the closing edge is curved as well, then dropped again
    // because Extrude joins the ends itself. Four points in 3 steps become 5, then 13, then 12.
    // The two ends get separate slopes, so the first point can remain a corner.
    outline.push_back(outline.front());
    outline = Subdivide(outline, CountOr(part, "steps", 1));
    outline.pop_back();
    return Colored(Extrude(outline, ValueOr(part, "depth", 0.0f), ValueOr(part, "bevel", 0.0f)), style.color);
}

Surface BuildSheet(const Node& part, const PartStyle& style, PartBuilder&) {
    std::vector<std::vector<vec3>> net;
    for (const Node& row : AtLeast(part["sheet"], 2)) {
        net.push_back(Points(row, 2, &Node::AsVector3));
        // Sheet reads every row up to the length of the first, so unequal rows must stop here.
        if (net.back().size() != net.front().size()) row.Fail("every row of a sheet needs equally many points");
    }
    return Colored(Sheet(net, glm::max(ValueOr(part, "steps", vec2(1)), 1.0f)), style.color);
}

Band ReadBand(const Node& node) {
    node.AllowKeys({"upper", "lower", "steps"});
    const int steps = CountOr(node, "steps", 1);
    const Band band{Subdivide(Points(node["upper"], 2, &Node::AsVector2), steps),
                    Subdivide(Points(node["lower"], 2, &Node::AsVector2), steps)};
    // Checking after the subdivision is as good as before: n points become (n - 1) * steps + 1, so
    // equal counts stay equal and different ones stay different.
    if (band.upper.size() != band.lower.size()) node.Fail("both lines of a band need equally many points");
    return band;
}

// The common end of all flat drawings. Limits from `within` are applied while the drawing still
// has its own flat coordinates, before it is laid onto another part. Without `onto` it stays flat,
// facing +z.
Surface Decal(Surface drawing, const Node& part, const PartBuilder& builder) {
    if (const Node* within = part.Find("within")) Confine(drawing, ReadBand(*within));
    ForEachCorner(drawing, [](Corner& corner) { corner.normal = {0, 0, 1}; });
    if (const Node* target = part.Find("onto")) {
        const glm::quat view = Rotation(ValueOr(part, "view", vec3(0)));
        if (!LayOnto(drawing, builder.Named(*target), view, ValueOr(part, "lift", 0.002f)))
            part.Fail(fmt::format("the decal reaches beyond '{}'", target->AsString()));
    }
    return drawing;
}

// `steps` is a key of the band's own node, read by ReadBand, and so is missing from the part's
// keys in the table.
Surface BuildBand(const Node& part, const PartStyle& style, PartBuilder& builder) {
    return Decal(Colored(DrawBand(ReadBand(part["band"]), CountOr(part, "rows", 1)), style.color), part, builder);
}

Surface BuildStroke(const Node& part, const PartStyle& style, PartBuilder& builder) {
    const auto points = Subdivide(Points(part["stroke"], 2, &Node::AsVector3), CountOr(part, "steps", 1));
    return Decal(Colored(DrawStroke(points), style.color), part, builder);
}

Surface BuildSpot(const Node& part, const PartStyle& style, PartBuilder& builder) {
    const vec4 spot = part["spot"].AsVector4();
    // Without a rim colour both colours passed on are the part's own, which leaves the spot plain.
    const Node* rim = part.Find("rim");
    return Decal(DrawSpot(vec2(spot), {spot.z, spot.w}, CountOr(part, "sides", 10, 3), CountOr(part, "rows", 1),
                          style.color, rim ? builder.Color(*rim) : style.color),
                 part, builder);
}

Surface BuildGroup(const Node& part, const PartStyle& style, PartBuilder& builder) {
    Surface surface;
    // Children inherit the group's style and are joined in the order listed. An empty list gives
    // an empty surface.
    for (const Node& child : part["parts"].Items()) Append(surface, builder.BuildChild(child, style));
    return surface;
}

Surface BuildUse(const Node& part, const PartStyle& style, PartBuilder& builder) {
    return builder.BuildDefinition(part, style);
}

}  // namespace

std::span<const ShapeKind> ShapeKinds() {
    // Built once, at the first call, and kept until the program ends, so the returned span stays
    // valid. The last five kinds turn `needsNormals` off: Decal has already set normals, and
    // groups and uses return what other builds made.
    static const ShapeKind Kinds[] = {
        {"loft",
         {"sides", "steps", "front", "axis", "away", "globe", "arc", "squareness", "ribs", "twist", "caps",
          "blendColors"},
         BuildLoft},
        {"lathe", {"sides", "steps", "arc", "squareness", "ribs", "twist", "caps", "blendColors"}, BuildLathe},
        {"ellipsoid", {"sides", "rows"}, BuildEllipsoid},
        {"box", {"round", "steps"}, BuildBox},
        {"extrude", {"depth", "bevel", "steps"}, BuildExtrusion},
        {"sheet", {"steps"}, BuildSheet},
        {"band", {"onto", "view", "lift", "within", "rows"}, BuildBand, false},
        {"stroke", {"onto", "view", "lift", "within", "steps"}, BuildStroke, false},
        {"spot", {"onto", "view", "lift", "within", "sides", "rows", "rim"}, BuildSpot, false},
        {"parts", {}, BuildGroup, false},
        {"use", {"with"}, BuildUse, false},
    };
    return Kinds;
}

}  // namespace Bake::Models
