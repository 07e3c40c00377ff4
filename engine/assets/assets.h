#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/load_handle.h"

/// The catalogue. A name is only ever looked up in it, never made into a file path.
///
/// An asset's resource path is its file's place in the asset folder, without the extension. Its address is that path,
/// or the bare file name where no other asset has the same. Either may end in `#part`. Labels are listed in the asset
/// "Labels". Every load takes both kinds of name, and gives the one shared asset as long as anything holds it.
///
/// A name that is not there, or is of another type, gives nothing, quietly. A file that is there but broken gives
/// nothing and, the first time, one error line.
namespace Engine::Assets {

/// Adds every file under `folder` that a registered loader can read. Throws when the folder is missing, or lacks
/// any part of what the baker put there.
void Mount(const std::filesystem::path& folder);
/// Adds a file from memory, such as ("Prefabs/Box.yaml", text), in the place of any asset with the same path.
void AddFile(const std::string& fileName, std::string bytes);
/// Takes an asset out of the catalogue, as if it had never been there.
void Remove(std::string_view path);

bool Exists(std::string_view name);
/// Every resource path, in order.
std::vector<std::string> AllPaths();

namespace Detail {
AssetRef<Asset> Load(std::string_view name, TypeFilter filter);
/// Whether the asset is being read further up the stack, so that asking for it now is a cycle.
bool IsLoading(std::string_view name);
void Retain(const AssetRef<Asset>& asset);
std::shared_ptr<LoadOperation> LoadAsync(std::string name, TypeFilter filter);
/// Queues `work` for the next frame's load completions. It fills the operation and returns whether it succeeded.
std::shared_ptr<LoadOperation> Defer(std::function<bool(LoadOperation&)> work);
}  // namespace Detail

/// Loads inside the call. The catalogue keeps the asset loaded until `Unload` or `UnloadUnused`.
template <class T>
AssetRef<T> Load(std::string_view name) {
    const AssetRef<Asset> asset = Detail::Load(name, TypeFilter::Of<T>());
    Detail::Retain(asset);
    return asset.As<T>();
}

/// Completes in the next frame.
template <class T>
LoadHandle<T> LoadAsync(std::string name) {
    return LoadHandle<T>(Detail::LoadAsync(std::move(name), TypeFilter::Of<T>()));
}

/// Loads a few files a frame, side by side with other loads. Fails for a label with no asset or with a broken one.
LabelHandle LoadLabelAsync(std::string label);

/// Makes the catalogue let go of what `Load` kept. An asset that is still in use stays valid.
void Unload(const AssetRef<Asset>& asset);
void UnloadUnused();

/// Whether anything holds the asset of that name.
bool IsLoaded(std::string_view name);

}  // namespace Engine::Assets
