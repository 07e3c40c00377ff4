/*
 * Measures how far each sampled pixel lies from the edge of a shape and packs that into a byte.
 * SquaredDistances runs twice, once towards the shape and once towards its surroundings, using
 * LineTransform on the columns and then on the rows. MakeDistanceField subtracts the two roots at
 * the centre of each block.
 */
#include "tools/bake/fonts/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr float Far = 1e9f;

/// The exact squared distance transform of one row or column, as the lower envelope of a parabola at each sample.
class LineTransform {
public:
    explicit LineTransform(int longest) : values(longest), apexes(longest), starts(longest + 1) {}

    void Apply(float* line, int count, int stride) {
        int last = -1;
        for (int i = 0; i < count; ++i) {
            // The samples are copied out because the second loop overwrites the line. Those at Far
            // raise no parabola, and a line without any other is left as it is.
            values[i] = line[i * stride];
            if (values[i] >= Far) continue;
            while (last >= 0 && Crossing(apexes[last], i) <= starts[last]) --last;
            starts[last + 1] = last >= 0 ? Crossing(apexes[last], i) : -Far;
            apexes[++last] = i;
        }
        if (last < 0) return;
        // A sentinel that stops the search below at the last parabola; this is why `starts` has
        // one extra element.
        starts[last + 1] = Far;
        for (int i = 0, k = 0; i < count; ++i) {
            while (starts[k + 1] < static_cast<float>(i)) ++k;
            line[i * stride] = values[apexes[k]] + static_cast<float>((i - apexes[k]) * (i - apexes[k]));
        }
    }

private:
    float Crossing(int a, int b) const {
        // Where two parabolas meet: with equal values at 0 and 4 it is 16 / 8 = 2, halfway.
        return (values[b] - values[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> values;
    std::vector<int> apexes;
    std::vector<float> starts;
};

/// Squared distances to the shape or to its surroundings, valid in the rows that the reduced field samples.
std::vector<float> SquaredDistances(const GreyPicture& coverage, bool toShape, int reduction) {
    std::vector<float> grid(coverage.pixels.size());
    std::ranges::transform(coverage.pixels, grid.begin(), [&](std::uint8_t value) {
        const int covered = toShape ? value : 255 - value;
        // Partial coverage places the edge within the pixel: 51 of 255 is 0.2 covered, so the gap
        // is 0.3. From half coverage on it is 0.
        const float gap = std::max(0.5f - static_cast<float>(covered) / 255, 0.0f);
        return covered == 0 ? Far : gap * gap;
    });
    LineTransform transform(std::max(coverage.width, coverage.height));
    for (int x = 0; x < coverage.width; ++x) transform.Apply(&grid[x], coverage.height, coverage.width);
    // Only rows through block centres are read later, for a reduction of 3 rows 1, 4, 7 and so on.
    for (int y = reduction / 2; y < coverage.height; y += reduction) {
        transform.Apply(&grid[y * coverage.width], coverage.width, 1);
    }
    return grid;
}

}  // namespace

GreyPicture MakeDistanceField(const GreyPicture& coverage, int reduction, float spread, float growth) {
    const std::vector<float> outside = SquaredDistances(coverage, true, reduction);
    const std::vector<float> inside = SquaredDistances(coverage, false, reduction);

    GreyPicture field{coverage.width / reduction, coverage.height / reduction, {}};
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const int centre = (y * reduction + reduction / 2) * coverage.width + x * reduction + reduction / 2;
            const float depth = (std::sqrt(inside[centre]) - std::sqrt(outside[centre])) / reduction + growth;
            // A depth of 0 gives 0.5, and a depth of half the spread 0.75, stored as 191.
            const float value = std::clamp(0.5f + depth / (2 * spread), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

}  // namespace Bake
