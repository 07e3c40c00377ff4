#pragma once

#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/base/node.h"
#include "engine/scene/component.h"

namespace Engine {

/// A tree of objects with their components, as described in docs/templates.md.
class Template : public Asset {
public:
    Template() = default;
    /// From a description built in code, such as a model's. `owner` is kept as long as the template.
    explicit Template(const Node& description, AssetRef<Asset> owner = {});

    /// Takes the description and resolves the templates that it nests. Throws ContentError.
    void Read(const Node& description);

private:
    friend class TemplateExpander;
    friend class TemplateBuilder;

    Node source;
    Node expanded;
    /// What the template nests and what its instances have used, so that the next instance loads nothing.
    std::vector<AssetRef<Asset>> dependencies;
};

/// A template whose children become the root objects.
class Scene : public Template {};

/// Builds the tree under `parent`, with the template's pose as its local pose, and wakes it. A fault in the content
/// gives an error line and leaves that field or component out. An empty template gives nothing.
Ref<GameObject> Instantiate(const AssetRef<Template>& source, const Ref<Transform>& parent = {});

/// Copies a live tree with its declared fields and local pose. References into the tree lead into the copy.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {});

/// Destroys every object that is not kept, then wakes the scene's. When the scene cannot be loaded, nothing changes and
/// the result is false. Not for use inside a frame.
bool LoadScene(std::string_view address);
/// The same, among the load completions of the next frame.
LoadHandle<Scene> LoadSceneAsync(std::string address);

}  // namespace Engine
