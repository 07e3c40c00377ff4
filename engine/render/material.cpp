/*
 * Builds a material from a shader's defaults and the values written in its asset, and answers
 * lookups by property. Reading happens in two steps: Describe collects the authored nodes, then
 * OnFieldsChanged lays them over the shader's defaults, which are known only once the shader field
 * is read. Copies start from the present values instead.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"
#include "engine/render/pipeline/render_system.h"

namespace Engine {
namespace {

// The position of a key here is also its index in authored.state.
constexpr std::array<std::string_view, 5> StateKeys{"blend", "cull", "depthWrite", "depthTest", "queue"};

Vector4 ReadNumbers(const Node& node) {
    if (node.IsScalar()) return node.AsString().starts_with('#') ? ToVector(node.AsColor()) : Vector4(node.AsFloat());
    if (node.Items().size() > 4) node.Fail("a property has at most four numbers");
    // Numbers left out keep these values: a list of 0.5 and 0.2 gives (0.5, 0.2, 0, 1).
    Vector4 numbers(0, 0, 0, 1);
    for (int i = 0; i < std::ssize(node.Items()); ++i) numbers[i] = node.Items()[i].AsFloat();
    return numbers;
}

// A scalar counts as a path if it begins with a letter, so "#ff0000" and "0.5" are left to
// ReadNumbers. The cast is needed because isalpha is undefined for negative values.
bool NamesTexture(const Node& node) {
    if (node.IsMap()) return true;
    return node.IsScalar() && std::isalpha(static_cast<unsigned char>(node.AsString()[0]));
}

/// A path, or `{texture: path, wrap: Repeat}`.
AssetRef<Texture> ReadTexture(const Node& node, ReadContext& context) {
    AssetRef<Texture> texture;
    const bool hasOptions = node.IsMap() && node.Find("wrap");
    ReadValue(texture, hasOptions ? node["texture"] : node, context);
    if (hasOptions) {
        node.AllowKeys({"texture", "wrap"});
        // This sets the wrap mode on the texture itself, not just for this material.
        texture->SetWrapMode(node["wrap"].AsEnum<TextureWrapMode>());
    }
    return texture;
}

}  // namespace

void Material::Authored::Values::Read(const Node& map, ReadContext& context) {
    // The node is kept so that a later complaint can point at its entry. `read` gets one item per
    // entry in the same order, and OnFieldsChanged relies on that.
    node = map;
    read.clear();
    for (const auto& [name, value] : map.Entries()) {
        if (NamesTexture(value))
            read.push_back({name, {}, ReadTexture(value, context)});
        else
            read.push_back({name, ReadNumbers(value)});
    }
}

Material::Material(AssetRef<Shader> shader, std::vector<std::string> keywords)
    : shader(std::move(shader)), keywords(std::move(keywords)) {
    TakeShaderDefaults();
}

void Material::Describe(Fields& fields) {
    fields("shader", shader);
    fields("keywords", keywords);
    fields("properties", authored.values);
    for (std::size_t i = 0; i < StateKeys.size(); ++i) fields(StateKeys[i], authored.state[i]);
}

void Material::OnFieldsChanged() {
    // Defaults come first because they replace the properties and state altogether; done later,
    // they would wipe out the authored values.
    TakeShaderDefaults();
    for (std::size_t i = 0; i < StateKeys.size(); ++i)
        if (!authored.state[i].IsNull()) ReadRenderStateKey(StateKeys[i], authored.state[i], state);
    for (std::size_t i = 0; i < authored.values.read.size(); ++i) {
        const Property& value = authored.values.read[i];
        const Node::Entry& entry = authored.values.node.Entries()[i];
        // With a shader, only properties it declares are accepted, so a misspelt name fails at its
        // own entry. Without one, any name is taken.
        if (shader && !HasProperty(value.id)) entry.value.Fail(shader->Name() + " has no property " + entry.key);
        FindOrAdd(value.id) = value;
    }
    // The authored nodes have been applied by now and are dropped.
    authored = {};
    RunWide<RenderSystem>().WarmUpSoon(ShareAsset(*this));
}

// Programs are dropped too, as they may belong to the previous shader. Without a shader, the state
// and the two ids stay as they were.
void Material::TakeShaderDefaults() {
    properties.clear();
    programs = {};
    if (!shader) return;
    const ShaderSource& source = shader->Source();
    state = source.state;
    opacityId = source.opacityProperty;
    outlineId = source.outlineProperty;
    for (std::size_t i = 0; i < source.uniforms.size(); ++i)
        properties.push_back({source.uniforms[i].name, source.defaults[i]});
}

AssetRef<Material> Material::Copy() const {
    // The constructor fills in the shader's defaults, which the lines below replace with this
    // material's present values.
    AssetRef<Material> copy = MakeAsset<Material>(shader, keywords);
    copy->SetName(Name());
    copy->state = state;
    copy->properties = properties;
    copy->programs = programs;
    return copy;
}

// The pointer leads into `properties`, so it should not be kept across a call that may add one.
const Material::Property* Material::Find(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found == properties.end() ? nullptr : &*found;
}

Material::Property& Material::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found == properties.end() ? properties.emplace_back(Property{id}) : *found;
}

Vector4 Material::GetVector(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->vector : Vector4(0);
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 vector = GetVector(id);
    return {vector.r, vector.g, vector.b, vector.a};
}

AssetRef<Texture> Material::GetTexture(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->texture : nullptr;
}

// Opacity counts only when blending is on: an alpha of 0 then hides the material, while with
// blending off, or without an opacity property, it stays visible.
bool Material::IsVisible() const {
    if (!shader) return false;
    const Property* opacity = state.blend == BlendMode::Off ? nullptr : Find(opacityId);
    return !opacity || opacity->vector.a > 0;
}

}  // namespace Engine
