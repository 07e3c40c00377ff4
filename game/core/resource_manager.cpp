/*
 * Starts the loads of the permanent labels, passes the results of label loads to callbacks and
 * lets go of held assets. The permanent handles stay in staticResourceDictionary.
 */
#include "game/core/resource_manager.h"

#include <algorithm>

using namespace Engine;

namespace Common {

void ResourceManager::Initialize() {
    for (const char* label : staticLabelList) staticResourceDictionary[label] = LoadResourcesAsyncByLabel(label);
    staticResourceDictionary[staticLabelList.back()].OnCompleted(this, [this] { isInitialized = true; });
}

LabelHandle ResourceManager::LoadResourcesAsyncByLabel(std::string label) {
    return Assets::LoadLabelAsync(std::move(label));
}

void ResourceManager::LoadResourcesAsyncByLabel(std::string label, std::function<void(AssetList)> onLoaded) {
    LoadResourcesAsyncByLabel(std::move(label), std::move(onLoaded), this);
}

void ResourceManager::LoadResourcesAsyncByLabel(std::string label, std::function<void(AssetList)> onLoaded,
                                                Ref<Object> owner) {
    const LabelHandle handle = LoadResourcesAsyncByLabel(std::move(label));
    // The lambda keeps its own copy of the handle, because completion may come after this function
    // has returned and the result is read from it then.
    handle.OnCompleted(std::move(owner), [handle, onLoaded] {
        if (handle.Succeeded() && onLoaded) onLoaded(handle.Result());
    });
}

void ResourceManager::ReleaseResource(const AssetRef<Asset>& asset) {
    // Erases one entry only, so an asset loaded twice by address needs two releases. An asset that
    // is not in the list is ignored.
    const auto held = std::ranges::find(heldAssets, asset.Get(), &AssetRef<Asset>::Get);
    if (held != heldAssets.end()) heldAssets.erase(held);
}

void ResourceManager::UnloadAsset(const AssetRef<Asset>& asset) {
    if (asset) Assets::Unload(asset);
}

}  // namespace Common
