#pragma once

#include "engine/assets/fields.h"
#include "engine/assets/template.h"

/// For tools that look at content without running it.
namespace Engine {

/// As `RunWide<FieldObserver>()`, told of every authored field just after it has been read, however deep it lies.
struct FieldObserver {
    std::function<void(const Fields::Field& field, const Node& written)> onRead;
};

/// The tree that `Instantiate` would make, never woken.
Ref<GameObject> InstantiateAsleep(Template& source);

/// The templates that this one nests directly. Ask before it has been instantiated.
std::vector<AssetRef<Template>> NestedTemplates(const Template& source);

}  // namespace Engine
