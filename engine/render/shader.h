#pragma once

#include "engine/assets/asset.h"
#include "engine/render/formats/shader_source.h"

namespace Engine {

/// A material property, given by its name. The number is never negative, and the same in every run.
struct PropertyId {
    int value = -1;

    constexpr PropertyId(int id) : value(id) {}
    constexpr PropertyId(std::string_view name) {
        std::uint32_t hash = 2166136261;
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619;
        value = static_cast<int>(hash >> 1);
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    constexpr bool operator==(const PropertyId&) const = default;
};

/// A `.glsl` file (docs/rendering.md).
class Shader : public Asset {
public:
    Shader(ShaderSource source, std::string fileName) : source(std::move(source)), fileName(std::move(fileName)) {}

    /// The name that the shader gives itself, such as "Standard/Toon", rather than its file's.
    const std::string& Name() const { return source.name; }
    const std::string& FileName() const { return fileName; }
    const ShaderSource& Source() const { return source; }

private:
    ShaderSource source;
    std::string fileName;
};

}  // namespace Engine
