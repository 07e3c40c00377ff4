/*
 * Packs cells on shelves, tallest first, and writes the places into the caller's cells without
 * reordering them.
 */
#include "tools/bake/pictures/shelf_packer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Bake {
namespace {

constexpr int MaxSide = 4096;

int RoundUpToFour(int value) {
    return (std::max(value, 1) + 3) / 4 * 4;
}

}  // namespace

SheetSize PackShelves(std::span<PackedCell> cells, int gap) {
    std::vector<PackedCell*> tallestFirst;
    double area = 0;
    int widest = 0;
    for (PackedCell& cell : cells) {
        tallestFirst.push_back(&cell);
        area += static_cast<double>(cell.width + gap) * (cell.height + gap);
        widest = std::max(widest, cell.width);
    }
    // Equal heights fall back on the address, which is the order in the span, so the same input
    // gives the same sheet.
    std::ranges::sort(tallestFirst, {}, [](const PackedCell* cell) { return std::pair(-cell->height, cell); });

    // Never narrower than the widest cell with its gaps. Four cells of 100 by 100 without gaps
    // give 210, rounded up to 212, and so two shelves of two.
    const int width = RoundUpToFour(std::max(widest + gap, static_cast<int>(std::sqrt(area) * 1.05)) + gap);
    int x = gap;
    int y = gap;
    int bottom = gap;
    for (PackedCell* cell : tallestFirst) {
        if (x + cell->width + gap > width) {
            x = gap;
            y = bottom;
        }
        cell->x = x;
        cell->y = y;
        x += cell->width + gap;
        bottom = std::max(bottom, y + cell->height + gap);
    }
    if (width > MaxSide || bottom > MaxSide) throw std::runtime_error("the atlas would exceed 4096 pixels a side");
    return {width, RoundUpToFour(bottom)};
}

}  // namespace Bake
