#pragma once

#include <algorithm>
#include <vector>

namespace Bake::Models {

/// A smooth curve through `points`, as `steps` pieces for each span. `spans` holds the length of each span, which keeps
/// the curve from overshooting where long and short ones meet; empty means equal lengths.
template <class Point>
std::vector<Point> Subdivide(const std::vector<Point>& points, int steps, std::vector<float> spans = {}) {
    if (points.size() < 2 || steps < 2) return points;
    const size_t last = points.size() - 1;
    spans.resize(last, 1);
    for (float& span : spans) span = std::max(span, 1e-6f);
    const auto slope = [&](size_t i) -> Point {
        if (i == 0) return (points[1] - points[0]) / spans[0];
        if (i == last) return (points[last] - points[last - 1]) / spans[last - 1];
        return (points[i + 1] - points[i - 1]) / (spans[i - 1] + spans[i]);
    };
    std::vector<Point> curve;
    for (size_t i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
            curve.push_back(points[i] + (points[i + 1] - points[i]) * (t * t * (3 - 2 * t)) +
                            (slope(i) * s - slope(i + 1) * t) * (t * s * spans[i]));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace Bake::Models
