#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/node.h"
#include "engine/scene/game_object.h"

namespace Engine {

/// What authored names are resolved against while fields are read. Every failure throws ContentError.
class ReadContext {
public:
    /// The object whose component is being read; empty inside an asset, which cannot refer to objects.
    Ref<GameObject> origin;
    /// Collects the assets that get loaded, when set.
    std::vector<AssetRef<Asset>>* dependencies = nullptr;
    /// The names that nested templates had for their roots before they were renamed.
    const std::unordered_multimap<const GameObject*, std::string>* formerNames = nullptr;

    /// The object that `path` names, nearest to the origin (docs/templates.md, "References").
    Ref<GameObject> FindObject(std::string_view path, const Node& where) const;
    /// "Path" or "Path:Type": the object itself if the filter takes it, else its first component that fits.
    Ref<Object> ReadReference(const Node& node, TypeFilter filter) const;
    /// The objects and components that "Path" or "Path:Type" may stand for, best first.
    std::vector<Ref<Object>> FindCandidates(std::string_view reference, const Node& where) const;

    /// An asset's name, or a map that describes one in place.
    AssetRef<Asset> ReadAsset(const Node& node, TypeFilter filter);
    /// A map with the object's fields and its `type`, which may be left out where it is the filter's own.
    std::shared_ptr<Object> ReadObject(const Node& node, TypeFilter filter);
};

}  // namespace Engine
