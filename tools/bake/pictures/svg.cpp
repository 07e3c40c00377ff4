/*
 * Draws SVGs with `rsvg-convert` and picks attributes out of their text by plain search, without
 * parsing the XML. `DrawSvg` goes through a scratch PNG and turns the `data-` attributes into
 * pixels. `SvgInputs` uses the same search to follow links from file to file.
 */
#include "tools/bake/pictures/svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/ext/vector_float1.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/frame/process.h"

namespace Bake {
namespace {

// Looks through the whole text, not just the root element, and gives the values in the order they
// stand. A longer name with the same ending matches too, so `href` also finds `xlink:href`.
std::vector<std::string> AttributeValues(std::string_view xml, std::string_view name) {
    std::vector<std::string> values;
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = xml.find(opening); at != xml.npos; at = xml.find(opening, at + 1)) {
        const std::string_view rest = xml.substr(at + opening.size());
        if (!rest.starts_with('"') && !rest.starts_with('\'')) continue;
        values.emplace_back(rest.substr(1, rest.find(rest.front(), 1) - 1));
    }
    return values;
}

/// The attribute's numbers, of which one stands for all.
template <int Count>
glm::vec<Count, float> Numbers(std::string_view svg, std::string_view name, float fallback) {
    glm::vec<Count, float> result(fallback);
    std::vector<std::string> values = AttributeValues(svg, name);
    if (values.empty()) return result;

    // Only the first occurrence counts. Commas become blanks, so `4,8,4,8` reads like `4 8 4 8`.
    std::ranges::replace(values.front(), ',', ' ');
    std::istringstream stream(values.front());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // Reading stops early at anything that is no number, which leaves the stream short of its end:
    // `3px` throws. So does an empty value, which yields no numbers.
    if (!stream.eof() || (numbers.size() != 1 && numbers.size() != Count)) {
        throw std::runtime_error(fmt::format("{} takes one number{}", name, Count > 1 ? " or one for each side" : ""));
    }
    // The remainder repeats a lone number for all components and otherwise takes them one to one.
    for (int i = 0; i < Count; ++i) result[i] = numbers[i % numbers.size()];
    return result;
}

}  // namespace

Drawing DrawSvg(Workspace& workspace, const std::string& path, float defaultScale) {
    const std::string svg = ReadFile(workspace.Content(path));
    const float scale = Numbers<1>(svg, "data-scale", defaultScale).x;
    const std::filesystem::path png = workspace.Scratch("drawing.png");
    RunProgram({"rsvg-convert", "--zoom", fmt::to_string(scale), "--output", png, workspace.Content(path)});

    // Borders are stated in SVG units, so 4 at a scale of 2 becomes 8 pixels. The pivot stays
    // unscaled.
    Drawing drawing{.picture = Picture::DecodePng(ReadFile(png)),
                    .scale = scale,
                    .border = Numbers<4>(svg, "data-border", 0) * scale,
                    .pivot = Numbers<2>(svg, "data-pivot", 0.5f)};
    const Engine::Vector4& border = drawing.border;
    if (border.x + border.z > drawing.picture.width || border.y + border.w > drawing.picture.height) {
        throw std::runtime_error(fmt::format("the borders of {} overlap", path));
    }
    drawing.picture.BleedColour();
    return drawing;
}

std::vector<std::string> SvgInputs(const Plan& plan, const std::string& path) {
    std::vector<std::string> inputs{path};
    // The list grows while it is walked, which reaches files linked through others. The check for
    // duplicates ends the walk when two files link to each other.
    for (std::size_t next = 0; next < inputs.size(); ++next) {
        const std::filesystem::path folder = std::filesystem::path(inputs[next]).parent_path();
        for (const std::string& link : AttributeValues(ReadFile(plan.Content(inputs[next])), "href")) {
            // Links count from the folder of the file that holds them: `_shapes.svg#star` in
            // `icons/coin.svg` becomes `icons/_shapes.svg`. Those that name no source file are
            // skipped.
            const std::string file = (folder / link.substr(0, link.find('#'))).lexically_normal();
            if (plan.HasSource(file) && std::ranges::count(inputs, file) == 0) inputs.push_back(file);
        }
    }
    return inputs;
}

}  // namespace Bake
