/*
 * Holds the materials of a drawing component, shared until its own are asked for, and passes
 * animated values on to them. An animator writes into the floats that `FindAnimatedValue` returns,
 * and `OnFieldsChanged` then copies the values that differ into the materials. Being enabled or
 * disabled adds the component to the render system's list or takes it off.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/pipeline/render_system.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("materials", materials);
    fields("material", authoredFirstMaterial);
    fields("sortingOrder", sortingOrder);
    fields("shadowCastingMode", shadowCastingMode);
    fields("lightmapIndex", lightmapIndex);
    fields("lightmapScaleOffset", lightmapScaleOffset);
}

void Renderer::OnFieldsChanged() {
    // The exchange empties the field, so a later call does not put the authored material back over
    // one set since.
    if (authoredFirstMaterial) SetMaterial(std::exchange(authoredFirstMaterial, nullptr));
    for (AnimatedProperty& property : animatedProperties) {
        // An unchanged value must not undo what code has set since.
        if (std::exchange(property.applied, property.value) == property.value) continue;
        // Going through `GetMaterial` copies a shared material before the write, so other
        // renderers that use it keep their look.
        for (int i = 0; i < std::ssize(materials); ++i)
            if (materials[i] && materials[i]->HasProperty(property.id))
                GetMaterial(i)->SetVector(property.id, property.value);
    }
}

std::span<float> Renderer::FindAnimatedValue(std::string_view name) {
    constexpr std::string_view Prefix = "material.";
    if (!name.starts_with(Prefix)) return {};
    name.remove_prefix(Prefix.size());
    const auto holder =
        std::ranges::find_if(materials, [&](const auto& each) { return each && each->HasProperty(name); });
    if (holder == materials.end()) return {};

    auto property = std::ranges::find(animatedProperties, PropertyId(name), &AnimatedProperty::id);
    if (property == animatedProperties.end()) {
        // Both values start as the material's present one, so binding alone writes nothing and
        // copies no material. The list keeps its elements in place as it grows, which keeps spans
        // returned earlier valid.
        const Vector4 value = (*holder)->GetVector(name);
        property = animatedProperties.insert(property, {name, value, value});
    }
    // Narrowed to what the shader declares: a uniform of one component gives a span over x alone.
    std::size_t components = 4;
    if (const AssetRef<Shader>& shader = (*holder)->GetShader())
        for (const Gpu::Uniform& uniform : shader->Source().uniforms)
            if (uniform.name == name) components = uniform.components;
    return {&property->value.x, components};
}

AssetRef<Material> Renderer::GetMaterial(int index) {
    if (index < 0 || index >= std::ssize(materials) || !materials[index]) return {};
    ownMaterials.resize(materials.size());
    AssetRef<Material>& material = materials[index];
    // A material is this renderer's own if it is the copy last made for that index. The weak
    // reference does not keep a replaced copy alive, and once expired it reads as null, which
    // matches no material here.
    if (ownMaterials[index].lock().get() != material.Get()) {
        material = material->Copy();
        material->SetName(material->Name() + " (Instance)");
        ownMaterials[index] = material;
    }
    return material;
}

const std::vector<AssetRef<Material>>& Renderer::Materials() {
    for (int i = 0; i < std::ssize(materials); ++i) GetMaterial(i);
    return materials;
}

void Renderer::SetMaterial(AssetRef<Material> material, int index) {
    // Index 2 on a list of one grows it to three, with an empty entry between. A negative index
    // makes `at` throw.
    if (index >= std::ssize(materials)) materials.resize(index + 1);
    materials.at(index) = std::move(material);
}

Bounds Renderer::GetBounds() {
    const Shape shape = BuildShape();
    return shape.mesh ? shape.mesh->GetBounds().Transformed(shape.matrix) : Bounds();
}

void Renderer::OnEnable() {
    RunWide<RenderSystem>().renderers.Add(this);
}

void Renderer::OnDisable() {
    RunWide<RenderSystem>().renderers.Remove(this);
}

}  // namespace Engine
