#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/node.h"
#include "engine/render/device.h"

namespace Engine {

/// A shader file taken apart (see docs/rendering.md).
struct ShaderSource {
    std::string name;
    RenderState state;
    std::string opacityProperty;
    std::string outlineProperty;
    bool isForOverlay = false;
    std::vector<Gpu::Uniform> uniforms;
    std::vector<Vector4> defaults;  ///< One for each uniform.
    std::string code;               ///< Plain GLSL, line for line with the file.

    /// Throws a ContentError.
    static ShaderSource Parse(std::string_view text, const std::string& fileName);
};

/// Applies one of the keys that shaders and materials share; false for any other key.
bool ReadRenderStateKey(std::string_view key, const Node& value, RenderState& state);

}  // namespace Engine
