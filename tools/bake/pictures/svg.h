#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "tools/bake/pictures/picture.h"

namespace Bake {

class Plan;
class Workspace;

/// A drawn SVG, with what the `data-` attributes of its root element say about using it as a sprite.
struct Drawing {
    Picture picture;
    float scale = 1;           ///< Pixels for each SVG unit.
    Engine::Vector4 border{};  ///< Left, bottom, right and top, in pixels.
    Engine::Vector2 pivot{0.5f};
};

/// Draws the SVG at `path` in the content folder, at `defaultScale` unless it states its own.
Drawing DrawSvg(Workspace& workspace, const std::string& path, float defaultScale);

/// `path` and the source files it refers to, directly or through others.
std::vector<std::string> SvgInputs(const Plan& plan, const std::string& path);

}  // namespace Bake
