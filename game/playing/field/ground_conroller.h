/*
 * The component holds a list of ground entries, each pairing a renderer with the scales to write
 * into its material once, when the component wakes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Corvalen {

/// Sets the scales of the ground's two textures for the headset in use.
class GroundConroller : public Engine::Component {
public:
    struct GroundScale {
        // Compared for exact equality with the shader names of the renderer's materials; the first
        // match is used.
        std::string GroundShaderName = "Corvalen/Map_TextureBlend";
        Engine::Ref<Engine::Renderer> targetRenderer;
        float cardboardTextureScale1 = 1;
        float cardboardTextureScale2 = 1;
        float oculusTextureScale1 = 1;
        float oculusTextureScale2 = 1;

        void Describe(Engine::Fields& fields);
        void SetMaterialParameter() const;
        Engine::AssetRef<Engine::Material> FindMaterialFromShaderName() const;
    };

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    std::vector<GroundScale> targetRendererList;
};

}  // namespace Corvalen
