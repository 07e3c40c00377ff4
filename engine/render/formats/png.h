#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture in memory, bottom row first.
struct Bitmap {
    static constexpr int LargestSide = 8192;

    int width = 0;
    int height = 0;
    int channels = 4;  ///< 1 (grey) or 4.
    std::vector<std::uint8_t> bytes;
};

/// Throws a ContentError that names the file.
Bitmap DecodePng(std::string_view bytes, const std::string& fileName);
std::string EncodePng(const Bitmap& bitmap, bool withAlpha);

}  // namespace Engine
