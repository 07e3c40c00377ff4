#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset.h"

namespace Engine {

/// What a file loader is given.
struct AssetFile {
    std::string path;      ///< The resource path.
    std::string fileName;  ///< The same with its extension, for messages.
    std::string bytes;     ///< The loader may take them.
};

/// The names that content may use. The run's registry is `RunWide<TypeRegistry>()`.
class TypeRegistry {
public:
    /// Throws any std::exception for a bad file; that becomes one line naming the file, and the load fails.
    using FileLoader = std::function<AssetRef<Asset>(AssetFile& file)>;

    /// Registers components, assets or other objects under their class names, without the namespace.
    template <class... Types>
    void Add() {
        (AddType(typeid(Types), []() -> std::shared_ptr<Object> { return MakeShared<Types>(); }), ...);
    }

    /// `extension` is such as ".png".
    void AddFileLoader(std::string extension, FileLoader loader);
    /// Layer 0 is "Default" from the start.
    void AddLayer(int number, std::string name);

    /// Null for an unknown name.
    std::shared_ptr<Object> Create(std::string_view name) const;
    const FileLoader* FindFileLoader(std::string_view extension) const;
    std::optional<int> FindLayer(std::string_view name) const;

private:
    using Factory = std::shared_ptr<Object> (*)();
    void AddType(const std::type_info& type, Factory factory);

    std::map<std::string, Factory, std::less<>> factories;
    std::map<std::string, FileLoader, std::less<>> fileLoaders;
    std::map<std::string, int, std::less<>> layers{{"Default", 0}};
};

}  // namespace Engine
