#pragma once

#include <cstdint>
#include <vector>

namespace Bake {

/// One byte a pixel, top row first.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns the antialiased coverage of a shape into a distance field `reduction` times smaller; `reduction` is odd and
/// both sides of `coverage` are multiples of it. The outline, moved outwards by `growth`, gets the value 127.5, and the
/// values reach 0 and 255 at `spread` from it. Both are in pixels of the result.
GreyPicture MakeDistanceField(const GreyPicture& coverage, int reduction, float spread, float growth);

}  // namespace Bake
