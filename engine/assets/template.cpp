/*
 * Makes live object trees out of templates or existing objects, and switches scenes. Both ways of
 * making keep one order: create all objects and components, fill the component fields, set the
 * parent, call `OnFieldsChanged`, and wake the root last. Creating everything first lets a field
 * refer to any part of the tree. `TemplateBuilder` works from an expanded description and leaves
 * the waking of the root to its callers, while `CloneAsleep` pairs originals with copies. A scene
 * is built like any template, but its root is just a holder that is destroyed once its children
 * are woken as roots.
 */
#include "engine/assets/template.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/inspection.h"
#include "engine/assets/template_expander.h"
#include "engine/assets/type_registry.h"
#include "engine/base/log.h"
#include "engine/base/run_wide.h"
#include "engine/scene/world.h"

namespace Engine {

/// Makes the objects of a template and leaves them asleep.
class TemplateBuilder {
public:
    static Ref<GameObject> Build(Template& source, const Ref<Transform>& parent) {
        TemplateBuilder builder;
        // The tree is built apart from the scene, so that its references cannot lead outside it.
        const Ref<GameObject> root = builder.Create(source.expanded, {}, source.Name(), 0);
        // Needs the finished tree, because a field may refer to an object made later than its own,
        // and all former names must be known. Assets loaded on the way are added to the template's
        // own list.
        builder.ReadComponents(source.dependencies);
        root->GetTransform()->SetParent(parent, false);
        for (const auto& [component, entries] : builder.components) Reporting([&] { component->OnFieldsChanged(); });
        return root;
    }

    static const std::vector<AssetRef<Asset>>& Dependencies(const Template& source) { return source.dependencies; }

private:
    // Logs an exception and goes on, so that a bad entry costs that entry rather than the whole
    // tree.
    template <class Work>
    static void Reporting(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            LogError(error.what());
        }
    }

    Ref<GameObject> Create(const Node& description, const Ref<Transform>& parent, std::string name, int layer) {
        const Ref<GameObject> object = GameObject::CreateAsleep(std::move(name), parent);
        object->SetLayer(layer);
        for (const auto& [key, value] : description.Entries()) Reporting([&] { Apply(*object, key, value); });
        // Children follow the object's own entries, so they start with its final layer: below an
        // object on layer 5, a child without `layer` is on 5 too. Each child is woken here, but
        // the returned object is left to the caller.
        if (const Node* children = description.Find("children"))
            for (const Node& child : children->Items())
                Create(child, object->GetTransform(), "Object", object->Layer())->Wake();
        return object;
    }

    // Other keys are passed over silently; `children` is one of them, as `Create` handles it.
    void Apply(GameObject& object, const std::string& key, const Node& value) {
        if (key == "name") object.SetName(value.AsString());
        if (key == "tag") object.SetTag(value.AsString());
        if (key == "layer") object.SetLayer(ReadLayer(value));
        if (key == "active") object.SetActive(value.AsBool());
        if (key == "position") object.GetTransform()->SetLocalPosition(value.AsVector3());
        if (key == "rotation") object.GetTransform()->SetLocalEulerAngles(value.AsVector3());
        if (key == "scale") object.GetTransform()->SetLocalScale(value.AsVector3());
        if (key == TemplateExpander::FormerNames)
            for (const Node& name : value.Items()) formerNames.emplace(&object, name.AsString());
        if (key == "components")
            for (const Node::Entry& entry : value.Entries()) Reporting([&] { AddComponent(object, entry); });
    }

    void AddComponent(GameObject& object, const Node::Entry& entry) {
        // `Light#2` makes a `Light`; the `#` and what follows are not part of the type.
        const std::string type = entry.key.substr(0, entry.key.find('#'));
        const auto component = std::dynamic_pointer_cast<Component>(RunWide<TypeRegistry>().Create(type));
        if (!component) entry.value.Fail("unknown component type \"" + type + '"');
        // Points into the template's expanded description, which must stay unchanged until
        // `ReadComponents` is done.
        components.push_back({component.get(), &entry.value.Entries()});
        object.Attach(component);
    }

    void ReadComponents(std::vector<AssetRef<Asset>>& dependencies) {
        for (const auto& [component, entries] : components) {
            ReadContext context{component->GetGameObject(), &dependencies, &formerNames};
            const Fields fields = Fields::Of(*component);
            for (const Node::Entry& entry : *entries) {
                Reporting([&] {
                    // `enabled` is not read as a field, and null leaves the component as it was
                    // created.
                    if (entry.key != "enabled")
                        fields.ReadField(entry, context);
                    else if (!entry.value.IsNull())
                        component->SetEnabled(entry.value.AsBool());
                });
            }
        }
    }

    std::vector<std::pair<Component*, const std::vector<Node::Entry>*>> components;
    std::unordered_multimap<const GameObject*, std::string> formerNames;
};

namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

// Copies the tree from the top down, without the fields of its components. `clones` records
// objects, transforms and components with their copies; `pairs` lists just the components whose
// fields the caller has yet to copy.
Ref<GameObject> CloneAsleep(GameObject& original, const Ref<Transform>& parent, CloneMap& clones,
                            ComponentPairs& pairs) {
    const Ref<GameObject> copy = GameObject::CreateAsleep(original.Name(), parent);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.ActiveSelf());
    Transform& from = *original.GetTransform();
    Transform& to = *copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    clones.Add(&original, copy.Get());
    clones.Add(&from, &to);

    // Skips the transform, which the new object already has and whose values were copied above.
    for (const auto& component : std::span(original.Components()).subspan(1)) {
        const auto twin = std::dynamic_pointer_cast<Component>(RunWide<TypeRegistry>().Create(component->TypeName()));
        if (!twin) {
            LogError("cannot clone the unregistered component " + component->TypeName());
            continue;
        }
        copy->Attach(twin);
        twin->SetEnabled(component->Enabled());
        clones.Add(component.get(), twin.get());
        pairs.emplace_back(component.get(), twin.get());
    }
    for (const Ref<Transform>& child : from.Children())
        CloneAsleep(*child->GetGameObject(), &to, clones, pairs)->Wake();
    return copy;
}

void Activate(Scene& scene) {
    RunWide<World>().Clear(false);

    const Ref<GameObject> holder = TemplateBuilder::Build(scene, {});
    holder->WakeChildrenAsRoots();
    Destroy(holder);
}

}  // namespace

Template::Template(const Node& description, AssetRef<Asset> owner) : dependencies{std::move(owner)} {
    Read(description);
}

void Template::Read(const Node& description) {
    if (!description.IsMap()) description.Fail("expected a map that describes an object");
    // Has to be set first, since `Expand` is given nothing but the template.
    source = description;
    TemplateExpander::Expand(*this);
}

Ref<GameObject> Instantiate(const AssetRef<Template>& source, const Ref<Transform>& parent) {
    if (!source) return {};
    // An Awake may let go of the caller's reference.
    const AssetRef<Template> kept = source;
    Ref<GameObject> root = TemplateBuilder::Build(*kept, parent);
    root->Wake();
    return root;
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent) {
    CloneMap clones;
    ComponentPairs pairs;
    Ref<GameObject> copy = CloneAsleep(*original, {}, clones, pairs);
    // All copies exist by now, so `clones` can lead from an original to its copy even where
    // components refer to each other.
    for (const auto& [from, to] : pairs) Fields::Of(*to).CopyFrom(Fields::Of(*from), clones);
    copy->GetTransform()->SetParent(parent, false);
    for (const auto& [from, to] : pairs) to->OnFieldsChanged();
    copy->Wake();
    return copy;
}

Ref<GameObject> InstantiateAsleep(Template& source) {
    return TemplateBuilder::Build(source, {});
}

std::vector<AssetRef<Template>> NestedTemplates(const Template& source) {
    std::vector<AssetRef<Template>> nested;
    // Building adds the assets that fields load to this same list, so after an instantiation
    // templates that are merely referred to would turn up as well.
    for (const AssetRef<Asset>& asset : TemplateBuilder::Dependencies(source))
        if (auto tree = asset.As<Template>()) nested.push_back(std::move(tree));
    return nested;
}

bool LoadScene(std::string_view address) {
    // Loading comes before the old world is cleared, so a failed load returns false and leaves the
    // current scene alone.
    const auto scene = Assets::Detail::Load(address, TypeFilter::Of<Scene>()).As<Scene>();
    if (scene) Activate(*scene);
    return scene != nullptr;
}

LoadHandle<Scene> LoadSceneAsync(std::string address) {
    return LoadHandle<Scene>(Assets::Detail::Defer([address = std::move(address)](LoadOperation& operation) {
        operation.assets = {Assets::Detail::Load(address, TypeFilter::Of<Scene>())};
        // A failed load leaves an empty first asset, which gives false here before `LoadScene`
        // runs.
        return operation.assets.front() && LoadScene(address);
    }));
}

}  // namespace Engine
