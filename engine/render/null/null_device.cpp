/*
 * Stands in for a graphics back end without drawing anything. Creation calls still return real
 * objects, so callers run their usual path, while uploads, passes, draws and copies are dropped.
 */
#include "engine/render/device.h"

namespace Engine::Gpu {
namespace {

class NullMesh final : public Mesh {
public:
    void SetVertices(std::span<const Vertex>) override {}
    void SetIndices(std::span<const std::uint32_t>) override {}
};

class NullTexture final : public Texture {
public:
    void SetSampling(FilterMode, TextureWrapMode) override {}
};

class NullTarget final : public Target {
public:
    using Target::Target;
    // The texture is part of the target, so the reference lasts only as long as the target does.
    Texture& Resolve() override { return texture; }

private:
    NullTexture texture;
};

class NullDevice final : public Device {
public:
    std::unique_ptr<Mesh> CreateMesh() override { return std::make_unique<NullMesh>(); }
    std::unique_ptr<Texture> CreateTexture(int, int, int, const std::uint8_t*, bool) override {
        return std::make_unique<NullTexture>();
    }
    std::unique_ptr<Target> CreateTarget(const TargetFormat& format) override {
        return std::make_unique<NullTarget>(format);
    }
    // Succeeds for whatever text it is given, so shader errors do not show up on this device.
    std::unique_ptr<Program> CreateProgram(const std::string&, std::span<const Uniform>) override {
        return std::make_unique<Program>();
    }
    void BeginPass(const Pass&, const ViewUniforms&) override {}
    void Submit(const Draw&) override {}
    void Flush() override {}
    void CopyToWindow(Target&, PixelRect) override {}
    void Copy(Target&, Target&, PixelRect) override {}
    // Fills the whole span whatever the rectangle, so callers get defined pixels.
    void Read(Target*, PixelRect, std::span<Color32> pixels) override {
        std::ranges::fill(pixels, Color32::From(Color::Black));
    }
};

}  // namespace

std::unique_ptr<Device> CreateNullDevice() {
    return std::make_unique<NullDevice>();
}

}  // namespace Engine::Gpu
