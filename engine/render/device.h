#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/geometry.h"
#include "engine/render/render_state.h"

/// The boundary between the renderer and a back end. Nothing outside engine/render needs it.
namespace Engine::Gpu {

class Mesh {
public:
    virtual ~Mesh() = default;
    virtual void SetVertices(std::span<const Vertex> vertices) = 0;
    virtual void SetIndices(std::span<const std::uint32_t> indices) = 0;
};

class Texture {
public:
    virtual ~Texture() = default;
    virtual void SetSampling(FilterMode filter, TextureWrapMode wrap) = 0;
};

struct TargetFormat {
    int width = 1;
    int height = 1;
    int samples = 1;
    bool hasColor = true;  ///< Without colour it is a shadow map, and its texture compares depths.
    bool hasDepth = true;

    bool operator==(const TargetFormat&) const = default;
};

/// Something to draw into. Wherever a pointer to one is taken, null is the window.
class Target {
public:
    explicit Target(const TargetFormat& format) : format(format) {}
    virtual ~Target() = default;

    const TargetFormat& Format() const { return format; }
    /// What has been drawn so far, with its samples merged. Not to be called while a pass draws into this target.
    virtual Texture& Resolve() = 0;

private:
    TargetFormat format;
};

class Program {
public:
    virtual ~Program() = default;
};

/// A uniform that materials set.
struct Uniform {
    std::string name;
    int components = 0;  ///< 1 to 4 floats, or 0 for a texture.
};

struct UniformValue {
    Vector4 vector{};
    Texture* texture = nullptr;  ///< Null is white.
};

/// The same for every draw of a pass. Its layout is that of the prelude's `View` block.
struct ViewUniforms {
    static constexpr int PointLights = 2;

    Matrix4 viewProjection{1};
    Matrix4 cameraToWorld{1};
    Matrix4 worldToShadow{0};
    Vector4 time{};  ///< Scaled seconds, unscaled seconds, and the viewport's width and height.
    Vector4 fogColor{};
    Vector4 fogRange{};  ///< Fog is distance * x + y.
    Vector4 ambientSky{}, ambientEquator{}, ambientGround{};
    Vector4 sunDirection{0, 1, 0, 0};  ///< Towards the sun; w is the strength of its shadows.
    /// The alpha of a light's colour tells lightmapped surfaces what to do with it: -1 nothing, 0 add, 1 add masked.
    Vector4 sunColor{};
    Vector4 pointPosition[PointLights]{};  ///< w is one over the squared range.
    Vector4 pointColor[PointLights]{};
};

struct Pass {
    Target* target = nullptr;
    PixelRect viewport;
    std::optional<Color> clearColor;  ///< Clearing covers the whole target.
    bool clearDepth = false;
    Texture* shadowMap = nullptr;
};

struct Draw {
    Program* program = nullptr;
    std::span<const UniformValue> values;  ///< One for each uniform that the program was made with.
    RenderState state;
    Mesh* mesh = nullptr;
    IndexRange range;
    Matrix4 model{1};
    Vector4 tint{1};
    Texture* lightmap = nullptr;  ///< With the shadow mask in its alpha.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    std::optional<PixelRect> scissor;
};

class Device {
public:
    virtual ~Device() = default;

    virtual std::unique_ptr<Mesh> CreateMesh() = 0;
    /// `channels` is 1 (grey) or 4; the bottom row comes first. A texture that will be sampled with mipmaps has room
    /// for them from the start, so that making them later copies nothing.
    virtual std::unique_ptr<Texture> CreateTexture(int width, int height, int channels, const std::uint8_t* pixels,
                                                   bool hasMipmaps) = 0;
    virtual std::unique_ptr<Target> CreateTarget(const TargetFormat& format) = 0;
    /// Throws with the compiler's first complaint.
    virtual std::unique_ptr<Program> CreateProgram(const std::string& source, std::span<const Uniform> uniforms) = 0;

    virtual void BeginPass(const Pass& pass, const ViewUniforms& view) = 0;
    virtual void Submit(const Draw& draw) = 0;
    /// Sets the driver to work on what has been submitted, while more is being prepared.
    virtual void Flush() = 0;
    /// Stretches the whole of `source` over a part of the window.
    virtual void CopyToWindow(Target& source, PixelRect area) = 0;
    /// Puts the whole of `source`, its samples merged, at `area` of `destination`, which has one sample. The area has
    /// the source's size.
    virtual void Copy(Target& source, Target& destination, PixelRect area) = 0;
    /// Fills `pixels` with `area` of the target, bottom row first.
    virtual void Read(Target* source, PixelRect area, std::span<Color32> pixels) = 0;
};

/// Needs a current OpenGL ES 3.0 context for as long as it and its resources live.
std::unique_ptr<Device> CreateGlesDevice();
/// Draws nothing, and reads back black.
std::unique_ptr<Device> CreateNullDevice();

}  // namespace Engine::Gpu
