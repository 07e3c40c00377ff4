/*
 * Converts between PNG bytes and bitmaps through the stb libraries. Both directions reverse the
 * rows, because the libraries put the top row first and a Bitmap the bottom one.
 */
#include "engine/render/formats/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "engine/base/node.h"

namespace Engine {

Bitmap DecodePng(std::string_view bytes, const std::string& fileName) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    Bitmap bitmap;
    int stored = 0;
    // Reads only the header, so that the size limit is applied before memory for the pixels is
    // claimed.
    if (!stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, &stored))
        throw ContentError(fileName + ": not a picture");
    if (std::max(bitmap.width, bitmap.height) > Bitmap::LargestSide)
        throw ContentError(fileName + ": the picture is too large");
    // Plain grey stays at one channel; grey with alpha, RGB and RGBA all become four.
    bitmap.channels = stored == 1 ? 1 : 4;
    // The library's memory is released on every way out, including the exceptions.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, &stored, bitmap.channels), stbi_image_free);
    if (!pixels) throw ContentError(fileName + ": the picture is damaged");

    const std::size_t stride = static_cast<std::size_t>(bitmap.width) * bitmap.channels;
    bitmap.bytes.reserve(stride * bitmap.height);
    for (int y = bitmap.height - 1; y >= 0; --y)
        bitmap.bytes.insert(bitmap.bytes.end(), pixels.get() + y * stride, pixels.get() + (y + 1) * stride);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap, bool withAlpha) {
    // A grey bitmap stays at one channel whatever `withAlpha` says; four channels become three
    // without it.
    const int channels = std::min(bitmap.channels, withAlpha ? 4 : 3);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(bitmap.width) * bitmap.height * channels);
    std::uint8_t* to = rows.data();
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const std::uint8_t* from = &bitmap.bytes[static_cast<std::size_t>(y) * bitmap.width * bitmap.channels];
        for (int x = 0; x < bitmap.width; ++x) to = std::copy_n(from + x * bitmap.channels, channels, to);
    }
    std::string png;
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
    };
    // The last argument, a row stride of 0, means rows without gaps, as they were packed above.
    if (!stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, channels, rows.data(), 0))
        throw std::runtime_error("the picture cannot be encoded");
    return png;
}

}  // namespace Engine
