#pragma once

#include <vector>

#include "engine/render/material.h"

namespace Engine {

/// Flat uses the sky colour from all sides.
enum class AmbientMode { Trilight = 1, Flat = 3 };

struct LightmapData {
    AssetRef<Texture2D> lightmapColor;
    AssetRef<Texture2D> shadowMask;
};

/// The light and air of the scene. They hold until they are set again, also over a scene load.
namespace RenderSettings {

struct Ambient {
    AmbientMode mode = AmbientMode::Flat;
    Color skyColor{0.8f, 0.8f, 0.8f};
    Color equatorColor{0.8f, 0.8f, 0.8f};
    Color groundColor{0.8f, 0.8f, 0.8f};
};

struct Fog {
    bool isOn = false;
    Color color{0.5f, 0.5f, 0.5f};
    float startDistance = 0;
    float endDistance = 300;
};

const AssetRef<Material>& Skybox();
void SetSkybox(AssetRef<Material> material);
const Ambient& GetAmbient();
void SetAmbient(const Ambient& ambient);
const Fog& GetFog();
void SetFog(const Fog& fog);
/// What renderers' lightmap indices refer to.
const std::vector<LightmapData>& Lightmaps();
void SetLightmaps(std::vector<LightmapData> lightmaps);
/// For the renderer: that lightmap with its shadow mask as alpha, which saves every pixel a lookup. Null for none.
Texture2D* MaskedLightmap(int index);

/// Grows with every change.
int Version();

}  // namespace RenderSettings
}  // namespace Engine
