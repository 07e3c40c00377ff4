/*
 * Maps the names used in content to factories, file loaders and layer numbers. Registration fills
 * three maps, and the lookups give an empty result for an unknown name instead of throwing.
 */
#include "engine/assets/type_registry.h"

namespace Engine {

void TypeRegistry::AddType(const std::type_info& type, Factory factory) {
    // Registering a type again is harmless, but a second type with the same short name, as from
    // another namespace, throws.
    const auto [entry, isNew] = factories.emplace(ShortTypeName(type), factory);
    if (!isNew && entry->second != factory) throw std::logic_error("two types are named " + entry->first);
}

void TypeRegistry::AddFileLoader(std::string extension, FileLoader loader) {
    fileLoaders[std::move(extension)] = std::move(loader);
}

// A repeated name takes the new number.
void TypeRegistry::AddLayer(int number, std::string name) {
    layers[std::move(name)] = number;
}

std::shared_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

const TypeRegistry::FileLoader* TypeRegistry::FindFileLoader(std::string_view extension) const {
    const auto found = fileLoaders.find(extension);
    return found == fileLoaders.end() ? nullptr : &found->second;
}

std::optional<int> TypeRegistry::FindLayer(std::string_view name) const {
    const auto found = layers.find(name);
    return found == layers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Engine
