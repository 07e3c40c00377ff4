#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Engine {

/// Shared ownership of an asset: it stays valid while anything holds it. Going through an empty one throws.
template <class T>
class AssetRef : public std::shared_ptr<T> {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    template <class U>
        requires(std::same_as<U, T> || std::convertible_to<U*, T*>)
    AssetRef(std::shared_ptr<U> asset) : std::shared_ptr<T>(std::move(asset)) {}

    T* Get() const { return this->get(); }
    T* operator->() const {
        if (!this->get()) [[unlikely]]
            ThrowEmptyReference(typeid(AssetRef));
        return this->get();
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the asset is not a `U`.
    template <class U>
    AssetRef<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }
};

/// Loaded or generated data that objects share. A data asset needs only `Describe` and a registration.
class Asset : public Object {
public:
    /// For a loaded asset, its file name without folder and extension.
    const std::string& Name() const { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    /// What `path#name` stands for. The part named "" is tried when a load asks for a type that the asset itself is
    /// not: a picture's sprite, a model's template. Nothing when there is no such part.
    virtual AssetRef<Asset> Part(std::string_view /*name*/) { return {}; }

private:
    std::string assetName;
};

template <class T, class... Arguments>
AssetRef<T> MakeAsset(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// Another owner of an asset that is known by reference.
template <class T>
AssetRef<T> ShareAsset(T& asset) {
    return std::static_pointer_cast<T>(asset.shared_from_this());
}

/// The type that a load or a reference asks for.
struct TypeFilter {
    const std::type_info* type;
    bool (*accepts)(Object&);

    template <class T>
    static TypeFilter Of() {
        return {&typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }
};

}  // namespace Engine
