#pragma once

#include <span>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/device.h"
#include "engine/render/formats/png.h"

namespace Engine {

class RenderTexture;

/// A picture that materials can show. Its origin is the bottom left. It ends with its last reference.
class Texture : public Asset {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vector2 Size() const { return {Width(), Height()}; }

    void SetFilterMode(FilterMode mode);
    void SetWrapMode(TextureWrapMode mode);
    /// Whether every pixel has full alpha, so that a picture of it drawn at full alpha hides what lies behind it.
    virtual bool IsOpaque() const = 0;

    /// For the renderer: the back end's copy, brought up to date.
    Gpu::Texture& OnDevice(Gpu::Device& device);

protected:
    /// Calls `ForgetSampling` when it has made a new copy.
    virtual Gpu::Texture& Upload(Gpu::Device& device) = 0;
    void ForgetSampling() { isSamplingStale = true; }
    FilterMode Filter() const { return filter; }

private:
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool isSamplingStale = true;
};

/// A texture made of pixels. One that was loaded has its whole-picture Sprite as its default part, is Trilinear unless
/// it is grey, and can no longer be read once it has been drawn.
class Texture2D : public Texture {
public:
    /// Opaque black, without mipmaps.
    Texture2D(int width, int height);
    explicit Texture2D(Bitmap loaded);

    int Width() const override { return bitmap.width; }
    int Height() const override { return bitmap.height; }
    bool IsOpaque() const override { return isOpaque; }

    /// Throws when they are no longer in memory.
    const Bitmap& Pixels() const;
    /// Throws outside the picture.
    Color GetPixel(int x, int y) const;
    /// All of them, bottom row first.
    void SetPixels(std::span<const Color32> pixels);
    /// Copies the lower left of `source`, as far as both reach, as opaque pixels. Without graphics they are black.
    /// As a photo is large and mostly shown small, the texture becomes Trilinear and keeps only one copy of its pixels.
    void ReadPixels(RenderTexture& source);
    /// Eight bits each of red, green and blue.
    std::string EncodeToPNG() const;

    AssetRef<Asset> Part(std::string_view name) override;

private:
    Gpu::Texture& Upload(Gpu::Device& device) override;

    /// What becomes of the pixels in memory once the back end has them.
    enum class AfterUpload { Keep = 0, Drop = 1, ReadBackWhenAsked = 2 };

    mutable Bitmap bitmap;
    /// Known while the pixels are in memory, as they may be dropped once they are drawn.
    bool isOpaque = true;
    AfterUpload afterUpload = AfterUpload::Keep;
    std::unique_ptr<Gpu::Texture> uploaded;
};

/// A texture that cameras and blits draw into: 8-bit colour that shows as opaque, and 24 bits of depth. It takes memory
/// only from its first use.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int samples = 1) : width(width), height(height), samples(samples) {}

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    int Width() const override { return width; }
    int Height() const override { return height; }
    int Samples() const { return samples; }
    bool IsOpaque() const override { return true; }
    /// What it showed is lost.
    void SetSize(int newWidth, int newHeight);
    /// Frees its memory; a later use finds it black.
    void Release() { target.reset(); }
    bool HoldsMemory() const { return target != nullptr; }

    /// For the renderer.
    Gpu::Target& TargetOn(Gpu::Device& device);
    /// The same with depth and all its samples, which take up to nine times the memory and only a camera needs.
    Gpu::Target& CameraTargetOn(Gpu::Device& device);

private:
    Gpu::Texture& Upload(Gpu::Device& device) override { return TargetOn(device).Resolve(); }

    int width = 256;
    int height = 256;
    int samples = 1;
    bool servesCamera = false;
    std::unique_ptr<Gpu::Target> target;
};

}  // namespace Engine
