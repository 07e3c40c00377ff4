/*
 * Keeps one run-wide record of sky, ambient light, fog and lightmaps. The setters reach it through
 * `Edit`, which raises the version, so a reader can compare `Version` with the number it last saw.
 * Lightmaps are merged with their shadow masks when first asked for, and that does not raise the
 * version.
 */
#include "engine/render/render_settings.h"

#include "engine/base/log.h"
#include "engine/base/run_wide.h"

namespace Engine::RenderSettings {
namespace {

struct State {
    AssetRef<Material> skybox;
    Ambient ambient;
    Fog fog;
    std::vector<LightmapData> lightmaps;
    std::vector<AssetRef<Texture2D>> maskedLightmaps;  ///< Each is made when it is first drawn.
    int version = 0;
};

State& Edit() {
    State& state = RunWide<State>();
    ++state.version;
    return state;
}

// Works on a copy, so the source texture keeps its own alpha. Without a shadow mask, the single
// white pixel gives an alpha of 255 everywhere.
AssetRef<Texture2D> Merge(const LightmapData& lightmap) {
    Bitmap merged = lightmap.lightmapColor->Pixels();
    if (merged.channels != 4) throw std::runtime_error("a lightmap cannot be grey");
    const Bitmap white{1, 1, 1, {255}};
    const Bitmap& mask = lightmap.shadowMask ? lightmap.shadowMask->Pixels() : white;
    for (int y = 0; y < merged.height; ++y) {
        // Picks the nearest lower mask row, multiplying before dividing so that the whole-number
        // division loses little: row 1023 of 1024 in a mask of 512 rows gives 1023 * 512 / 1024 =
        // 511.
        const std::uint8_t* row = &mask.bytes[y * mask.height / merged.height * mask.width * mask.channels];
        for (int x = 0; x < merged.width; ++x)
            merged.bytes[(y * merged.width + x) * 4 + 3] = row[x * mask.width / merged.width * mask.channels];
    }
    const AssetRef<Texture2D> texture = MakeAsset<Texture2D>(std::move(merged));
    // Mipmaps would mix neighbouring patches.
    texture->SetFilterMode(FilterMode::Bilinear);
    return texture;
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
    State& state = Edit();
    // Both lists share one index and must stay equally long. The size is read before the move
    // below empties the parameter.
    state.maskedLightmaps.assign(lightmaps.size(), nullptr);
    state.lightmaps = std::move(lightmaps);
}

Texture2D* MaskedLightmap(int index) {
    State& state = RunWide<State>();
    if (index < 0 || index >= std::ssize(state.lightmaps) || !state.lightmaps[index].lightmapColor) return nullptr;
    LightmapData& source = state.lightmaps[index];
    AssetRef<Texture2D>& merged = state.maskedLightmaps[index];
    // A failed merge empties the source entry, so later calls return null at the check above
    // instead of trying again.
    if (!merged && !Guarded(source.lightmapColor->Name(), [&] { merged = Merge(source); })) source = {};
    return merged.Get();
}

int Version() {
    return RunWide<State>().version;
}

}  // namespace Engine::RenderSettings
