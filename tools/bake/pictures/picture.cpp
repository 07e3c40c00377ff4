/*
 * Turns PNG bytes into pixels and back through stb, and fits pictures out for filtering and
 * packing. The pixels lie row by row in one vector, and the codec, the colour flood and `Paste`
 * all count on that layout. Bleeding has to come before pasting for the repeated edges to carry
 * the bled colour too.
 */
#include "tools/bake/pictures/picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int Channels = 4;

template <class Visit>
void ForEachNeighbour(const Picture& picture, int index, Visit visit) {
    // Without the two tests of `x`, a pixel at the end of a row would count the start of the next
    // row as its neighbour.
    const int x = index % picture.width;
    if (x > 0) visit(index - 1);
    if (x + 1 < picture.width) visit(index + 1);
    if (index >= picture.width) visit(index - picture.width);
    if (index + picture.width < std::ssize(picture.pixels)) visit(index + picture.width);
}

}  // namespace

Picture Picture::DecodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, Channels),
        stbi_image_free);
    if (!data) throw std::runtime_error("not a picture");
    Picture picture(width, height);
    // The sizes agree because stb was asked for four channels, whatever the file holds, and a
    // `Pixel` is four bytes.
    std::memcpy(picture.pixels.data(), data.get(), picture.pixels.size() * Channels);
    return picture;
}

std::string Picture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, width, height, Channels, pixels.data(), width * Channels)) {
        throw std::runtime_error("cannot encode the picture");
    }
    return bytes;
}

void Picture::BleedColour() {
    constexpr int Unreached = std::numeric_limits<int>::max();
    std::vector<int> distance(pixels.size(), Unreached);
    std::vector<int> queue;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        if (pixels[i][3] == 0) continue;
        distance[i] = 0;
        queue.push_back(i);
    }
    // A breadth-first flood from all visible pixels at once, so the first to reach a pixel is
    // among the nearest. Alphas of 255, 0, 0 in a row get distances 0, 1, 2. With nothing visible
    // the queue is empty and the picture stays as it is.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        ForEachNeighbour(*this, from, [&](int to) {
            if (distance[to] != Unreached) return;
            distance[to] = distance[from] + 1;
            pixels[to] = {pixels[from][0], pixels[from][1], pixels[from][2], 0};
            queue.push_back(to);
        });
    }
}

void Picture::Paste(const Picture& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        for (int column = -margin; column < source.width + margin; ++column) {
            // `At` checks no bounds, so the target needs `margin` free pixels on all sides.
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

}  // namespace Bake
