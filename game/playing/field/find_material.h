#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace Corvalen::Field {

/// The renderer's own copy of its first material with that shader. Without one, its materials stay shared.
inline Engine::AssetRef<Engine::Material> FindMaterial(Engine::Renderer& renderer, std::string_view shaderName) {
    const auto& materials = renderer.SharedMaterials();
    for (int i = 0; i < std::ssize(materials); ++i)
        if (materials[i] && materials[i]->ShaderName() == shaderName) return renderer.GetMaterial(i);
    return {};
}

}  // namespace Corvalen::Field
