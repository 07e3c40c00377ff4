#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/device.h"

namespace Engine::Gpu {

/// Texture units. Resources are edited on a unit of their own, so that an upload never disturbs a pass.
enum TextureUnit { EditUnit = 0, LightmapUnit = 1, ShadowMapUnit = 2, FirstMaterialUnit = 3 };

class GlesMesh final : public Mesh {
public:
    GlesMesh();
    ~GlesMesh() override;

    void SetVertices(std::span<const Vertex> vertices) override;
    void SetIndices(std::span<const std::uint32_t> indices) override;
    void Bind() const { glBindVertexArray(array); }

private:
    GLuint array = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

class GlesTexture final : public Texture {
public:
    /// With `hasMipmaps`, the storage holds every level, which a software driver would otherwise reallocate.
    GlesTexture(int width, int height, GLenum format, const std::uint8_t* pixels, bool hasMipmaps = false);
    ~GlesTexture() override;

    void SetSampling(FilterMode filter, TextureWrapMode wrap) override;
    GLuint Name() const { return name; }

private:
    void Edit() const;

    GLuint name = 0;
};

class GlesTarget final : public Target {
public:
    explicit GlesTarget(const TargetFormat& format);
    ~GlesTarget() override;

    Texture& Resolve() override;
    /// The framebuffer to draw into; from then on the target needs resolving again.
    GLuint BeginDrawing();
    GLuint DrawnFramebuffer() const { return multisampled ? multisampled : textured; }
    GLuint ResolvedFramebuffer();

private:
    void MakeTextured();
    GLuint Attach(GLenum attachment, GLenum storage, int samples) const;

    GLuint multisampled = 0;
    GLuint textured = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    std::optional<GlesTexture> texture;
    bool isResolved = false;
};

class GlesProgram final : public Program {
public:
    struct Slot {
        GLint location = -1;
        int components = 0;
        int unit = 0;
    };

    GlesProgram(const std::string& source, std::span<const Uniform> uniforms);
    ~GlesProgram() override;

    GLuint name = 0;
    GLint model = -1;
    GLint tint = -1;
    GLint lightmapScaleOffset = -1;
    bool usesLightmap = false;
    std::vector<Slot> slots;
};

}  // namespace Engine::Gpu
