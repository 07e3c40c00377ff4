#include "engine/render/render_settings.h"

#include "engine/base/run_wide.h"

namespace Engine::RenderSettings {
namespace {

struct State {
    AssetRef<Material> skybox;
    Ambient ambient;
    Fog fog;
    std::vector<LightmapData> lightmaps;
    int version = 0;
};

State& Edit() {
    State& state = RunWide<State>();
    ++state.version;
    return state;
}

}  // namespace

const AssetRef<Material>& Skybox() {
    return RunWide<State>().skybox;
}

void SetSkybox(AssetRef<Material> material) {
    Edit().skybox = std::move(material);
}

const Ambient& GetAmbient() {
    return RunWide<State>().ambient;
}

void SetAmbient(const Ambient& ambient) {
    Edit().ambient = ambient;
}

const Fog& GetFog() {
    return RunWide<State>().fog;
}

void SetFog(const Fog& fog) {
    Edit().fog = fog;
}

const std::vector<LightmapData>& Lightmaps() {
    return RunWide<State>().lightmaps;
}

void SetLightmaps(std::vector<LightmapData> lightmaps) {
    // Mipmaps would mix neighbouring charts.
    for (const LightmapData& lightmap : lightmaps)
        for (const auto& texture : {lightmap.lightmapColor, lightmap.shadowMask})
            if (texture) texture->SetFilterMode(FilterMode::Bilinear);
    Edit().lightmaps = std::move(lightmaps);
}

int Version() {
    return RunWide<State>().version;
}

}  // namespace Engine::RenderSettings
