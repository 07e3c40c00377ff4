#pragma once

#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/scene_item.h"

namespace Engine {

class Camera;
class Light;

/// The sun's shadows of the things near the cameras, in one map that is fitted round them.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the map and tells `view` how to read it. Null when no shadow can be seen.
    Gpu::Texture* Draw(Painter& painter, const Light& sun, std::span<const SceneItem> items,
                       std::span<const Camera* const> cameras, Gpu::ViewUniforms& view);

private:
    AssetRef<Material> casterMaterial;
    std::unique_ptr<Gpu::Target> target;
    std::vector<Frustum> frustums;
    std::vector<const SceneItem*> casters;
};

}  // namespace Engine
