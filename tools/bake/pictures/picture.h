#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Red, green, blue and straight alpha, top row first.
struct Picture {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    /// Throws for bytes that are no picture.
    static Picture DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Gives every transparent pixel the colour of the nearest visible ones, so that filtering leaves no dark fringe.
    void BleedColour();
    /// Copies `source` to (`x`, `y`) and repeats its edge pixels `margin` times outwards.
    void Paste(const Picture& source, int x, int y, int margin);
};

}  // namespace Bake
