/*
 * Resolves what authored text refers to: objects and components in the tree around `origin`,
 * assets by name, and objects described in place. A reference passes from `ReadReference` to
 * `FindCandidates`, which splits off the component part and leaves the path to `FindObject`; the
 * filter then picks among the candidates. Failures are raised through the node being read, so that
 * they belong to the authored place.
 */
#include "engine/assets/read_context.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/base/run_wide.h"

namespace Engine {
namespace {

/// The shallowest object of that name below `top`, leaving out the branch that has been searched already.
GameObject* FindBelow(const GameObject& top, std::string_view name, const GameObject* searched, const Node& where) {
    // Goes down level by level and finishes a level before returning, so two matches at equal
    // depth are an error, while a nearer match hides those further down.
    std::vector<const GameObject*> level{&top}, next;
    while (!level.empty()) {
        GameObject* match = nullptr;
        for (const GameObject* object : level) {
            for (const Ref<Transform>& transform : object->GetTransform()->Children()) {
                GameObject* child = transform->GetGameObject().Get();
                if (child == searched) continue;
                next.push_back(child);
                if (child->Name() != name) continue;
                if (match) where.Fail(fmt::format("\"{}\" could be {} or {}", name, match->Path(), child->Path()));
                match = child;
            }
        }
        if (match) return match;
        level = std::exchange(next, {});
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> ReadContext::FindObject(std::string_view path, const Node& where) const {
    if (!origin) where.Fail(fmt::format("an asset cannot refer to an object such as \"{}\"", path));

    const auto answersTo = [&](const GameObject* object, std::string_view name) {
        if (object->Name() == name) return true;
        // Former names count just for the origin and its ancestors; `FindBelow` compares current
        // names alone.
        if (!formerNames) return false;
        const auto [first, last] = formerNames->equal_range(object);
        return std::any_of(first, last, [&](const auto& former) { return former.second == name; });
    };
    const auto findNearest = [&](std::string_view name) -> GameObject* {
        const GameObject* searched = nullptr;
        // Climbs from the origin to the root, trying each scope itself and then what lies below
        // it; the scope just left becomes `searched`.
        for (GameObject* scope = origin.Get(); scope; searched = std::exchange(scope, scope->ParentObject())) {
            if (answersTo(scope, name)) return scope;
            if (GameObject* match = FindBelow(*scope, name, searched, where)) return match;
        }
        return nullptr;
    };

    GameObject* object = origin.Get();
    // Only the first name is looked for outwards; later ones must lie below the object found so
    // far, at any depth. For `../Door`, the first step goes to the parent, and `Door`, at start 3,
    // is then sought below it alone. An empty path gives the origin itself.
    for (std::size_t start = 0; object && start < path.size();) {
        const std::string_view name = path.substr(start, path.find('/', start) - start);
        if (name == "..")
            object = object->ParentObject();
        else if (name != ".")
            object = start == 0 ? findNearest(name) : FindBelow(*object, name, nullptr, where);
        start += name.size() + 1;
    }
    if (!object) where.Fail(fmt::format("expected an object \"{}\" near {}", path, origin->Path()));
    return object;
}

std::vector<Ref<Object>> ReadContext::FindCandidates(std::string_view reference, const Node& where) const {
    const std::size_t colon = reference.find(':');
    const Ref<GameObject> object = FindObject(reference.substr(0, colon), where);
    std::vector<Ref<Object>> candidates;
    if (colon == std::string_view::npos) {
        candidates.emplace_back(object);
        object->AppendComponents(candidates);
        return candidates;
    }

    const std::string_view selector = reference.substr(colon + 1);
    const std::size_t mark = selector.find('#');
    int count = 0;
    for (const auto& component : object->Components()) {
        if (component->TypeName() != selector.substr(0, mark)) continue;
        // `Door:Light#2` takes the second `Light` on the object, counted from 1, and `Door:Light`
        // takes them all.
        if (mark == std::string_view::npos || std::to_string(++count) == selector.substr(mark + 1))
            candidates.emplace_back(component.get());
    }
    if (candidates.empty()) where.Fail(fmt::format("expected a component {} on {}", selector, object->Path()));
    return candidates;
}

Ref<Object> ReadContext::ReadReference(const Node& node, TypeFilter filter) const {
    const std::vector<Ref<Object>> candidates = FindCandidates(node.AsString(), node);
    // Any component at all means one that was authored, rather than the transform that every object has.
    const bool wantsAnyComponent =
        *filter.type == typeid(Component) && candidates.size() > 2 && candidates[0].As<GameObject>();
    // With a bare path, entry 0 is the object and entry 1 its transform, so 2 is the first
    // authored component. An object with nothing but a transform has two candidates and still
    // yields that transform.
    for (std::size_t i = wantsAnyComponent ? 2 : 0; i < candidates.size(); ++i)
        if (filter.accepts(*candidates[i])) return candidates[i];
    node.Fail(fmt::format("expected a {} on \"{}\"", ShortTypeName(*filter.type), node.AsString()));
}

AssetRef<Asset> ReadContext::ReadAsset(const Node& node, TypeFilter filter) {
    if (node.IsMap()) return std::dynamic_pointer_cast<Asset>(ReadObject(node, filter));

    const std::string& name = node.AsString();
    // Must precede `Load`, since an asset that is still being loaded would lead back into itself.
    if (Assets::Detail::IsLoading(name)) node.Fail(fmt::format("\"{}\" includes or refers to itself", name));
    AssetRef<Asset> asset = Assets::Detail::Load(name, filter);
    if (!asset) {
        const char* found =
            Assets::Exists(name) ? "is broken, lacks that part or is of another type" : "does not exist";
        node.Fail(fmt::format("expected a {}, but \"{}\" {}", ShortTypeName(*filter.type), name, found));
    }
    // Each asset is listed once, however many fields name it; one described in place has returned
    // above and is not listed.
    if (dependencies && std::ranges::find(*dependencies, asset) == dependencies->end()) dependencies->push_back(asset);
    return asset;
}

std::shared_ptr<Object> ReadContext::ReadObject(const Node& node, TypeFilter filter) {
    const Node* type = node.Find("type");
    const std::string name = type ? type->AsString() : ShortTypeName(*filter.type);
    const Node& where = type ? *type : node;
    std::shared_ptr<Object> object = RunWide<TypeRegistry>().Create(name);
    if (!object) where.Fail(type ? fmt::format("unknown type \"{}\"", name) : "expected a key \"type\"");
    if (!filter.accepts(*object))
        where.Fail(fmt::format("expected a {}, found a {}", ShortTypeName(*filter.type), name));

    // A template takes the whole map as its description. For other objects `type` is passed along
    // because it has been used above and is no field.
    if (auto* tree = dynamic_cast<Template*>(object.get()))
        tree->Read(node);
    else
        Fields::Of(*object).Read(node, *this, {"type"});
    try {
        object->OnFieldsChanged();
    } catch (const std::invalid_argument& refusal) {
        // Turns an object's refusal of its values into a failure at this node.
        node.Fail(refusal.what());
    }
    return object;
}

}  // namespace Engine
