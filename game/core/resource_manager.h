#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/core/singleton_component.h"

namespace Common {

/// The game's one door to the assets.
///
/// The forms with a callback take an optional `owner` last: once that is destroyed the callback is dropped, so pass
/// `this` whenever the callback captures it.
class ResourceManager : public System::SingletonComponent<ResourceManager> {
public:
    template <class T>
    using OnLoaded = std::function<void(Engine::AssetRef<T>)>;
    using AssetList = std::vector<Engine::AssetRef<Engine::Asset>>;

    /// The labels whose assets stay loaded for the whole run.
    static constexpr std::array staticLabelList{"SystemSE",     "ButtonIconAtlas", "InGameUI",        "ReticleIcon",
                                                "CommonStatic", "CharacterStatic", "BackgroundStatic"};

    /// Starts loading those labels.
    void Initialize();
    /// True once the last of them has completed, well or not.
    bool IsInitialized() const { return isInitialized; }

    /// Loads inside the call; nothing when the path holds no `T`.
    template <class T>
    Engine::AssetRef<T> LoadResource(std::string_view filePath) {
        return Engine::Assets::Load<T>(filePath);
    }

    /// Calls `onLoaded` once, with nothing when the path holds no `T`.
    template <class T>
    void LoadResourceAsync(std::string filePath, OnLoaded<T> onLoaded) {
        LoadResourceAsync<T>(std::move(filePath), std::move(onLoaded), this);
    }
    template <class T>
    void LoadResourceAsync(std::string filePath, OnLoaded<T> onLoaded, Engine::Ref<Engine::Object> owner) {
        StartCoroutine(LoadResouceAsyncCoroutine<T>(std::move(filePath), std::move(onLoaded), std::move(owner)));
    }

    /// The caller waits on the handle and ends with `ReleaseHandle`.
    template <class T>
    Engine::LoadHandle<T> LoadResourceAsyncByAddress(std::string address) {
        return Engine::Assets::LoadAsync<T>(std::move(address));
    }

    /// Calls `onLoaded` only on success. The asset stays loaded until the caller's `ReleaseResource`.
    template <class T>
    void LoadResourceAsyncByAddress(std::string address, OnLoaded<T> onLoaded) {
        LoadResourceAsyncByAddress<T>(std::move(address), std::move(onLoaded), this);
    }
    template <class T>
    void LoadResourceAsyncByAddress(std::string address, OnLoaded<T> onLoaded, Engine::Ref<Engine::Object> owner) {
        const auto handle = LoadResourceAsyncByAddress<T>(std::move(address));
        handle.OnCompleted(std::move(owner), [self = Engine::Ref<ResourceManager>(this), handle, onLoaded] {
            if (!handle.Succeeded()) return;
            self->heldAssets.push_back(handle.Result());
            if (onLoaded) onLoaded(handle.Result());
        });
    }

    /// The caller ends with `ReleaseHandle`.
    Engine::LabelHandle LoadResourcesAsyncByLabel(std::string label);
    /// Calls `onLoaded` only on success. The assets stay loaded as long as the caller holds them.
    void LoadResourcesAsyncByLabel(std::string label, std::function<void(AssetList)> onLoaded);
    void LoadResourcesAsyncByLabel(std::string label, std::function<void(AssetList)> onLoaded,
                                   Engine::Ref<Engine::Object> owner);

    // An asset that is still in use stays valid after any of these, and a second release does nothing.
    void ReleaseHandle(const Engine::LoadHandleBase& handle) { handle.Release(); }
    void ReleaseResource(const Engine::AssetRef<Engine::Asset>& asset);
    void UnloadUnusedAssets() { Engine::Assets::UnloadUnused(); }
    void UnloadAsset(const Engine::AssetRef<Engine::Asset>& asset);

private:
    template <class T>
    Engine::Routine LoadResouceAsyncCoroutine(std::string filePath, OnLoaded<T> onLoaded,
                                              Engine::Ref<Engine::Object> owner) {
        const auto request = Engine::Assets::LoadAsync<T>(std::move(filePath));
        co_await request;
        if (owner && onLoaded) onLoaded(request.Result());
    }

    std::map<std::string, Engine::LabelHandle> staticResourceDictionary;
    AssetList heldAssets;  ///< One entry for each load by address that awaits its `ReleaseResource`.
    bool isInitialized = false;
};

}  // namespace Common
