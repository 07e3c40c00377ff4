#pragma once

#include <span>

namespace Bake {

struct PackedCell {
    int width = 0;
    int height = 0;
    int x = 0;  ///< Set by `PackShelves`.
    int y = 0;
};

struct SheetSize {
    int width = 0;
    int height = 0;
};

/// Places the cells in rows on a roughly square sheet, with `gap` pixels round each. Throws when they do not fit
/// the largest texture that every device takes.
SheetSize PackShelves(std::span<PackedCell> cells, int gap);

}  // namespace Bake
