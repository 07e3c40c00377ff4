/*
 * Keeps textures in memory and on the device in step, creating device copies when they are first
 * needed. `OnDevice` has `Upload` supply the copy and then applies the filter and wrap modes if
 * they are stale. New pixels discard a `Texture2D`'s device copy, so the next use makes another,
 * and `afterUpload` decides whether the pixels in memory outlive that. A `RenderTexture` instead
 * compares its target's format at each use and replaces the target when they differ.
 */
#include "engine/render/texture.h"

#include <cstring>

#include "engine/assets/fields.h"
#include "engine/render/pipeline/render_system.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

bool HasFullAlpha(const Bitmap& bitmap) {
    if (bitmap.channels != 4) return true;
    for (std::size_t i = 3; i < bitmap.bytes.size(); i += 4)
        if (bitmap.bytes[i] != 255) return false;
    return true;
}

}  // namespace

void Texture::SetFilterMode(FilterMode mode) {
    // Or-ing keeps an earlier change pending when the same mode is set again before the next draw.
    isSamplingStale |= std::exchange(filter, mode) != mode;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    isSamplingStale |= std::exchange(wrap, mode) != mode;
}

Gpu::Texture& Texture::OnDevice(Gpu::Device& device) {
    Gpu::Texture& texture = Upload(device);
    // This follows `Upload`, which may have made a new copy and marked the sampling stale.
    if (std::exchange(isSamplingStale, false)) texture.SetSampling(filter, wrap);
    return texture;
}

Texture2D::Texture2D(int width, int height) : bitmap{std::max(width, 1), std::max(height, 1)} {
    bitmap.bytes.resize(static_cast<std::size_t>(Width()) * Height() * 4);
    // Resizing filled the bytes with zeros, so setting the alpha bytes is enough for opaque black.
    for (std::size_t i = 3; i < bitmap.bytes.size(); i += 4) bitmap.bytes[i] = 255;
}

// `bitmap` is declared before `isOpaque`, so it already holds the pixels when `HasFullAlpha` reads
// it.
Texture2D::Texture2D(Bitmap loaded)
    : bitmap(std::move(loaded)), isOpaque(HasFullAlpha(bitmap)), afterUpload(AfterUpload::Drop) {
    if (bitmap.channels > 1) SetFilterMode(FilterMode::Trilinear);
}

const Bitmap& Texture2D::Pixels() const {
    // Draws the device copy into a render texture and reads that back. The result stays in
    // `bitmap`, so further calls find it there.
    if (bitmap.bytes.empty() && afterUpload == AfterUpload::ReadBackWhenAsked) {
        RenderTexture stage(Width(), Height());
        RunWide<RenderSystem>().Blit(const_cast<Texture2D&>(*this), &stage, nullptr);
        // Reading into a second texture leaves this one's device copy in place, which `ReadPixels`
        // would discard.
        Texture2D copy(Width(), Height());
        copy.ReadPixels(stage);
        bitmap = std::move(copy.bitmap);
    }
    if (bitmap.bytes.empty()) throw std::logic_error("the pixels of \"" + Name() + "\" are no longer in memory");
    return bitmap;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) throw std::out_of_range("no such pixel");
    // In a picture 4 wide with 4 channels, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* at = &Pixels().bytes[(static_cast<std::size_t>(y) * Width() + x) * bitmap.channels];
    return (bitmap.channels == 1 ? Color32{at[0], at[0], at[0]} : Color32{at[0], at[1], at[2], at[3]}).ToColor();
}

void Texture2D::SetPixels(std::span<const Color32> pixels) {
    if (std::ssize(pixels) != Width() * Height()) throw std::invalid_argument("the wrong number of pixels");
    bitmap.channels = 4;
    bitmap.bytes.resize(pixels.size_bytes());
    std::memcpy(bitmap.bytes.data(), pixels.data(), pixels.size_bytes());
    isOpaque = HasFullAlpha(bitmap);
    // The next `Upload` sends the new pixels. For a loaded picture it then drops them from memory
    // again.
    uploaded.reset();
}

void Texture2D::ReadPixels(RenderTexture& source) {
    RenderSystem& system = RunWide<RenderSystem>();
    const int width = std::min(Width(), source.Width()), height = std::min(Height(), source.Height());
    // Has to precede the next upload, which asks for mipmaps according to the filter at that
    // moment.
    SetFilterMode(FilterMode::Trilinear);
    afterUpload = AfterUpload::ReadBackWhenAsked;
    if (width == Width() && height == Height()) {
        // Straight into the picture's own memory: a photo is large, and a copy beside it would double it.
        static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1);
        bitmap.channels = 4;
        bitmap.bytes.resize(static_cast<std::size_t>(width) * height * 4);
        system.Read(
            &source, {0, 0, width, height},
            std::span(reinterpret_cast<Color32*>(bitmap.bytes.data()), static_cast<std::size_t>(width) * height));
        isOpaque = true;
        uploaded.reset();
        return;
    }
    // The source is smaller in some direction, so the rest stays black. For a 4 by 4 texture and a
    // source 2 wide and 8 high, row 1 goes from `read[2]` to `pixels[4]`.
    const std::vector<Color32> read = system.Read(&source, {0, 0, width, height});
    std::vector<Color32> pixels(static_cast<std::size_t>(Width()) * Height(), Color32::From(Color::Black));
    for (int y = 0; y < height; ++y) std::copy_n(&read[y * width], width, &pixels[y * Width()]);
    SetPixels(pixels);
}

std::string Texture2D::EncodeToPNG() const {
    return EncodePng(Pixels(), false);
}

AssetRef<Asset> Texture2D::Part(std::string_view name) {
    // Each call with an empty name makes a new sprite, which holds a reference to this texture.
    return name.empty() ? MakeAsset<Sprite>(ShareAsset(*this)) : nullptr;
}

Gpu::Texture& Texture2D::Upload(Gpu::Device& device) {
    if (!uploaded) {
        uploaded = device.CreateTexture(Width(), Height(), bitmap.channels, bitmap.bytes.data(),
                                        Filter() == FilterMode::Trilinear);
        ForgetSampling();
        // Assigning a new vector gives the memory back, whereas `clear` would keep it reserved.
        // Width and height remain known.
        if (afterUpload != AfterUpload::Keep) bitmap.bytes = std::vector<std::uint8_t>();
    }
    return *uploaded;
}

void RenderTexture::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
    fields("samples", samples);
}

void RenderTexture::OnFieldsChanged() {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::LargestSide)
        throw std::invalid_argument("expected a width and a height from 1 to " + std::to_string(Bitmap::LargestSide));
}

void RenderTexture::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

Gpu::Target& RenderTexture::CameraTargetOn(Gpu::Device& device) {
    // The flag stays set, so a later `TargetOn` for a blit asks for the same format and does not
    // replace the target and lose its picture.
    servesCamera = true;
    return TargetOn(device);
}

Gpu::Target& RenderTexture::TargetOn(Gpu::Device& device) {
    const Gpu::TargetFormat format{.width = std::max(width, 1),
                                   .height = std::max(height, 1),
                                   .samples = servesCamera ? std::max(samples, 1) : 1,
                                   .hasDepth = servesCamera};
    // `SetSize` merely stores numbers, and a changed size or sample count takes effect here.
    if (!target || target->Format() != format) {
        // Freed before the new one is created, so that the two do not take up memory together.
        target.reset();
        target = device.CreateTarget(format);
        ForgetSampling();
    }
    return *target;
}

}  // namespace Engine
