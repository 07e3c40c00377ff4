// The sky and lightmap caches of PlayingSceneController.

#include <algorithm>

#include "engine/render/render_settings.h"
#include "game/core/resource_manager.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen {

using namespace Engine;
using Common::ResourceManager;
using Field::FieldController;
using Field::SkyboxType;

namespace {

/// The colour maps in the order of their names, each with the shadow mask whose name starts like its own.
std::vector<LightmapData> ArrangeLightmaps(const std::vector<AssetRef<Asset>>& assets) {
    // Masks are set aside in a first pass, because a mask may be listed before the colour map it
    // belongs to. Assets that are not 2D textures are dropped.
    std::vector<LightmapData> lightmaps;
    std::vector<AssetRef<Texture2D>> shadowMasks;
    for (const auto& asset : assets) {
        const auto texture = asset.As<Texture2D>();
        if (!texture) continue;
        if (texture->Name().find("shadowmask") != std::string::npos)
            shadowMasks.push_back(texture);
        else
            lightmaps.push_back({.lightmapColor = texture});
    }
    // Names compare character by character, so "room-10" sorts before "room-2". The list is
    // installed in this order.
    std::ranges::stable_sort(lightmaps, {}, [](const LightmapData& entry) { return entry.lightmapColor->Name(); });

    for (const auto& mask : shadowMasks) {
        const std::size_t prefixLength = mask->Name().find("_shadowmask");
        if (prefixLength == std::string::npos) continue;
        const std::string prefix = mask->Name().substr(0, prefixLength);
        // The mask goes to the first map in sorted order whose name contains the part before
        // "_shadowmask". For example, "room-0_shadowmask" gives "room-0", which finds
        // "room-0_light". A mask that finds no map is left out.
        const auto owner = std::ranges::find_if(lightmaps, [&](const LightmapData& entry) {
            return entry.lightmapColor->Name().find(prefix) != std::string::npos;
        });
        if (owner != lightmaps.end()) owner->shadowMask = mask;
    }
    return lightmaps;
}

}  // namespace

// Gives an empty string for a type with no listed material, which AddSkyboxCache takes as nothing
// to load.
std::string PlayingSceneController::GetSkyboxPath(SkyboxType skyboxType) {
    const auto& paths = FieldController::SkyboxMaterialPathDictionary();
    const auto path = paths.find(skyboxType);
    return path != paths.end() ? path->second : std::string();
}

Routine PlayingSceneController::AddSkyboxCache(SkyboxType skyboxType) {
    const std::string address = GetSkyboxPath(skyboxType);
    if (address.empty() || cacheSkyboxDictionary.contains(skyboxType)) co_return;

    const auto handle = ResourceManager::Instance()->LoadResourceAsyncByAddress<Material>(address);
    co_await handle;
    // A failed load leaves no entry, so a later call for the same sky tries again.
    if (handle.Succeeded()) cacheSkyboxDictionary.emplace(skyboxType, handle);
}

Routine PlayingSceneController::SetSkybox(SkyboxType skyboxType) {
    if (!cacheSkyboxDictionary.contains(skyboxType)) {
        // Skies other than black and white leave the cache before the new one loads, so they do
        // not pile up from one change to the next.
        ReleaseSkyboxCache(false);
        co_await AddSkyboxCache(skyboxType);
    }
    // Looked up after the wait, since AddSkyboxCache adds nothing when the type has no path or the
    // load failed. The render settings are then left alone.
    const auto cached = cacheSkyboxDictionary.find(skyboxType);
    if (cached == cacheSkyboxDictionary.end()) co_return;
    const AssetRef<Material> sky = cached->second.Result();
    if (sky && sky != RenderSettings::Skybox()) RenderSettings::SetSkybox(sky);
}

Routine PlayingSceneController::InitializeSkybox(SkyboxType skyboxType) {
    co_await SetSkybox(skyboxType);
}

void PlayingSceneController::ReleaseSkyboxCache(bool isAll) {
    // The handle is released in the same step that removes its entry, so no released handle stays
    // in the cache to be handed out by SetSkybox.
    std::erase_if(cacheSkyboxDictionary, [isAll](const auto& entry) {
        const auto& [type, handle] = entry;
        const bool isPlain = type == SkyboxType::Black || type == SkyboxType::White;
        if ((isPlain && !isAll) || !handle.IsValid()) return false;
        ResourceManager::Instance()->ReleaseHandle(handle);
        return true;
    });
}

Routine PlayingSceneController::InitializeLightmap(SkyboxType skyboxType) {
    const auto& names = FieldController::LightmapPathDictionary();
    const auto name = names.find(skyboxType);
    if (name == names.end()) co_return;

    if (!cacheLightmapDictionary.contains(skyboxType)) {
        // The old set is released before the new one loads, so two times of day are not held
        // together here.
        ReleaseLightMapCache();
        const LabelHandle handle = ResourceManager::Instance()->LoadResourcesAsyncByLabel("LightMap_" + name->second);
        co_await handle;
        cacheLightmapDictionary.emplace(skyboxType, handle);
    }
    // An entry exists on both paths, because nothing suspends between the emplace and this lookup.
    // A set that was already cached is installed again without loading.
    RenderSettings::SetLightmaps(ArrangeLightmaps(cacheLightmapDictionary.at(skyboxType).Result()));
}

void PlayingSceneController::ReleaseLightMapCache() {
    for (const auto& [type, handle] : cacheLightmapDictionary) ResourceManager::Instance()->ReleaseHandle(handle);
    // With the entries gone, the next InitializeLightmap loads its set again instead of reading a
    // released handle.
    cacheLightmapDictionary.clear();
}

}  // namespace Corvalen
