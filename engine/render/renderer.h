#pragma once

#include <list>
#include <vector>

#include "engine/render/draw_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

enum class ShadowCastingMode { Off = 0, On = 1, ShadowsOnly = 3 };

/// The base of the components that draw a mesh while they are enabled, with one material for each of its parts.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    /// "material._Name" is that property of all of this renderer's own materials that have it.
    std::span<float> FindAnimatedValue(std::string_view name) override;

    /// This renderer's own material: on first asking, a copy whose name ends in " (Instance)" takes the shared one's
    /// place. Empty when there is none at that index.
    AssetRef<Material> GetMaterial(int index = 0);
    /// All of them, made its own in the same way.
    const std::vector<AssetRef<Material>>& Materials();
    /// The materials in use, without copying.
    const std::vector<AssetRef<Material>>& SharedMaterials() const { return materials; }
    AssetRef<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// It counts as shared: `GetMaterial` will copy it.
    void SetMaterial(AssetRef<Material> material, int index = 0);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    ShadowCastingMode GetShadowCastingMode() const { return shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode = mode; }
    /// Into `RenderSettings::Lightmaps`; -1 for none.
    int LightmapIndex() const { return lightmapIndex; }
    void SetLightmapIndex(int index) { lightmapIndex = index; }
    Vector4 LightmapScaleOffset() const { return lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 value) { lightmapScaleOffset = value; }

    /// In world space, as things stand now.
    Bounds GetBounds();

protected:
    /// What a renderer shows in one frame.
    struct Shape {
        Mesh* mesh = nullptr;
        Matrix4 matrix{1};
        Texture* texture = nullptr;
        Color tint = Color::White;
        bool castsWhenTransparent = false;
        float margin = 0;  ///< How far its shader moves vertices out of the mesh's bounds.
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Called once for each drawn frame, however many cameras there are.
    virtual Shape BuildShape() = 0;

private:
    friend class RenderSystem;

    struct AnimatedProperty {
        PropertyId id;
        Vector4 value;
        Vector4 applied;
    };

    std::vector<AssetRef<Material>> materials;
    std::vector<std::weak_ptr<Material>> ownMaterials;
    AssetRef<Material> authoredFirstMaterial;
    std::list<AnimatedProperty> animatedProperties;
    int sortingOrder = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

}  // namespace Engine
