#pragma once

#include <optional>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

class ReadContext;

/// A shader with values for its properties. Reading a property that it lacks gives zero or nothing; setting one adds
/// it, without effect on the picture. A material without a shader draws nothing.
class Material : public Asset {
public:
    struct Property {
        PropertyId id;
        Vector4 vector{};
        AssetRef<Texture> texture;
    };

    Material() = default;
    explicit Material(AssetRef<Shader> shader, std::vector<std::string> keywords = {});

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// A separate material of the same name.
    AssetRef<Material> Copy() const;

    const AssetRef<Shader>& GetShader() const { return shader; }
    /// Empty without a shader.
    std::string_view ShaderName() const { return shader ? std::string_view(shader->Name()) : ""; }
    const std::vector<std::string>& Keywords() const { return keywords; }
    const RenderState& State() const { return state; }
    void SetState(const RenderState& value) { state = value; }

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, Vector4 value) { FindOrAdd(id).vector = value; }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value)); }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    Color GetColor(PropertyId id = "_Color") const;
    void SetColor(PropertyId id, Color value) { SetVector(id, ToVector(value)); }
    AssetRef<Texture> GetTexture(PropertyId id) const;
    void SetTexture(PropertyId id, AssetRef<Texture> value) { FindOrAdd(id).texture = std::move(value); }
    AssetRef<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(AssetRef<Texture> value) { SetTexture("_MainTex", std::move(value)); }

    /// The shader's properties in its order, then any others.
    const std::vector<Property>& Properties() const { return properties; }
    /// False when drawing it would change no pixel.
    bool IsVisible() const;
    bool HasOutline() const { return GetFloat(outlineId) > 0; }

private:
    friend class Painter;

    /// The keys of a material file that are laid over the shader's defaults.
    struct Authored {
        struct Values {
            Node node;
            std::vector<Property> read;

            void Read(const Node& map, ReadContext& context);
        };

        Values values;
        std::array<Node, 5> state;
    };

    const Property* Find(PropertyId id) const;
    Property& FindOrAdd(PropertyId id);
    void TakeShaderDefaults();

    AssetRef<Shader> shader;
    std::vector<std::string> keywords;
    RenderState state;
    std::vector<Property> properties;
    PropertyId opacityId = -1;
    PropertyId outlineId = -1;
    Authored authored;
    /// The plain and the outline program, once asked for; null for one that does not compile.
    std::array<std::optional<Gpu::Program*>, 2> programs;
};

}  // namespace Engine
