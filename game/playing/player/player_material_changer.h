#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Corvalen::Player {

/// Pairs each of the body's opaque materials with a transparent one for fading.
class PlayerMaterialChanger : public Engine::Component {
public:
    class MaterialChange {
    public:
        void Describe(Engine::Fields& fields);

        const Engine::AssetRef<Engine::Material>& DefaultMaterial() const { return defaultMaterial; }
        const Engine::AssetRef<Engine::Material>& ChangeMaterial() const { return changeMaterial; }
        const Engine::Ref<Engine::Renderer>& TargetMesh() const { return targetMesh; }

    private:
        Engine::AssetRef<Engine::Material> defaultMaterial;
        Engine::AssetRef<Engine::Material> changeMaterial;
        Engine::Ref<Engine::Renderer> targetMesh;
    };

    void Describe(Engine::Fields& fields) override;

    /// Gives the renderer a copy of its transparent material, or of its opaque one. Nothing happens when it has that
    /// kind already or is not listed.
    void ChangeMaterial(const Engine::Ref<Engine::Renderer>& targetRenderer, bool isChange);

private:
    std::vector<MaterialChange> materialChangeList;
};

}  // namespace Corvalen::Player
