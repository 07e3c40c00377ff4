/*
 * Bakes a lightmap and a shadow mask by tracing rays against the occluders. The constructor does
 * the part that no lighting changes: `surroundings` holds the mean colour of what the rays hit
 * and, in `w`, the share that reached the sky. `Bake` can then run for one lighting after another
 * and traces only the sun and the fire. The first `width` rows of the layout are the ground, whose
 * texels get few rays each and share them by blurring. The patches below get more rays and no
 * blur.
 */
#include "tools/bake/scenery/light_baker.h"

#include <atomic>
#include <thread>

namespace Bake::Scenery {
namespace {

constexpr float GoldenAngle = 2.399963f;
constexpr int GroundSkyRays = 2, PatchSkyRays = 14;
/// The sine of the sun's apparent radius, and the radius of a fire: both soften the shadows.
constexpr float SunSize = 0.022f, FireSize = 0.12f;
constexpr float FireReach = 14;
/// Even the most hidden corner keeps this much of the ambient light, as in a picture book.
constexpr float LeastAmbient = 0.42f;
// Four points spread evenly about the centre of a light, to be scaled by its size.
constexpr std::array<vec3, 4> LightCorners{
    {{0.6f, 0.6f, 0.6f}, {-0.6f, -0.6f, 0.6f}, {-0.6f, 0.6f, -0.6f}, {0.6f, -0.6f, -0.6f}}};

// Workers fetch rows from a shared counter, so each texel is visited once, in no fixed order.
// `function` may write without a lock to the slot of its own index, but nowhere else. The threads
// join when `workers` is destroyed, so all is done on return.
template <class Function>
void ForEachTexel(const LightmapLayout& layout, Function function) {
    std::atomic<int> nextRow = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
        workers.emplace_back([&] {
            for (int y = nextRow++; y < layout.height; y = nextRow++)
                for (int x = 0; x < layout.width; ++x)
                    if (const int index = y * layout.width + x; layout.texels[index].IsUsed()) function(index, x, y);
        });
    }
}

/// Just off the surface, by more where the numbers are coarser.
vec3 RayOrigin(const Texel& texel) {
    return texel.position + texel.normal * (0.004f + 0.001f * glm::length(texel.position));
}

/// One of `count` directions spread over the half space about `normal`, denser towards it.
vec3 SkyDirection(vec3 normal, int index, int count) {
    // The cross product with the upright axis vanishes for a normal along it, so steep normals use
    // another axis.
    const vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
    // The sideways part is the root of `share` and the part along the normal the root of the rest,
    // which gives unit length. The first of two directions has a share of 0.25: 0.5 sideways and
    // 0.87 along the normal. This density already favours the normal, so the rays can be averaged
    // without weights.
    const float share = (static_cast<float>(index) + 0.5f) / static_cast<float>(count),
                angle = static_cast<float>(index) * GoldenAngle;
    return (side * std::cos(angle) + glm::cross(normal, side) * std::sin(angle)) * std::sqrt(share) +
           normal * std::sqrt(1 - share);
}

vec3 Ambient(const Lighting& lighting, vec3 normal) {
    return glm::mix(lighting.equatorColor, normal.y > 0 ? lighting.skyColor : lighting.groundColor, std::abs(normal.y));
}

Picture::Pixel ToPixel(vec3 color) {
    // The conversion cuts off fractions, so the added half rounds to the nearest byte.
    const glm::u8vec3 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {bytes.r, bytes.g, bytes.b, 255};
}

}  // namespace

LightBaker::LightBaker(const LightmapLayout& layout, const RayTracer& occluders)
    : layout(layout), occluders(occluders), surroundings(layout.texels.size(), vec4(0, 0, 0, 1)) {
    ForEachTexel(layout, [&](int index, int x, int y) {
        const Texel& texel = layout.texels[index];
        const bool isGround = y < layout.width;
        const int rays = isGround ? GroundSkyRays : PatchSkyRays, shares = isGround ? 16 : 1;
        // Neighbouring ground texels trace different directions. A block of four by four covers
        // all 32, two for each texel: the one at (1, 1) has share 5 and takes directions 5 and 21.
        const int share = isGround ? x % 4 + y % 4 * 4 : 0;
        // Only things nearby darken a texel, and the reach grows with the distance from the
        // middle: at 50 it is 4.9.
        const float reach = 0.9f + 0.08f * glm::length(texel.position);
        vec4 sum(0);
        for (int ray = 0; ray < rays; ++ray) {
            const auto hit =
                occluders.Any(RayOrigin(texel), SkyDirection(texel.normal, ray * shares + share, rays * shares), reach);
            sum += hit ? vec4(hit->color, 0) : vec4(0, 0, 0, 1);
        }
        surroundings[index] = sum / static_cast<float>(rays);
    });
    // Each of the four shares along a row gets a weight of 2, as the two outer texels have the
    // same share and weigh 1 each. The blur thus evens out the pattern of four by four. A change
    // to the pattern needs another kernel.
    BlurGround(surroundings, {1, 2, 2, 2, 1});
}

template <class Value>
void LightBaker::BlurGround(std::vector<Value>& values, std::initializer_list<float> kernel) const {
    const int width = layout.width, half = static_cast<int>(kernel.size()) / 2;
    // Blurs along the rows and then down the columns, which has the effect of a square kernel at
    // less cost. Each pass reads from a copy, so it never mixes in its own results.
    for (const int stride : {1, width}) {
        const std::vector<Value> before(values.begin(), values.begin() + layout.GroundTexels());
        // Leaving out the first and last rows keeps the reads of both passes within the ground.
        for (int index = half * width; index < (width - half) * width; ++index) {
            Value sum(0);
            float weights = 0;
            int other = index - half * stride;
            for (const float weight : kernel) {
                // Unused neighbours are left out of the sum and of the weights, so they do not
                // darken the border. An unused texel beside used ones takes on their mean.
                if (layout.texels[other].IsUsed()) {
                    sum += before[other] * weight;
                    weights += weight;
                }
                other += stride;
            }
            if (weights > 0) values[index] = sum / weights;
        }
    }
}

template <class RayToLight>
std::vector<float> LightBaker::Visibility(RayToLight ray) const {
    std::vector<float> shares(layout.texels.size(), 1);
    ForEachTexel(layout, [&](int index, int x, int y) {
        const Texel& texel = layout.texels[index];
        const vec3 origin = RayOrigin(texel);
        const auto arrives = [&](int corner) {
            const auto [direction, reach] = ray(origin, LightCorners[corner]);
            // Light from slightly behind the surface still counts, down to about 24 degrees below
            // it. Testing this first spares the ray.
            return glm::dot(direction, texel.normal) > -0.4f && !occluders.Any(origin, direction, reach) ? 1.0f : 0.0f;
        };
        if (y < layout.width) {
            // One ray for each ground texel: a block of two by two covers the four corners, and
            // the blur below weighs them equally.
            shares[index] = arrives(x % 2 + y % 2 * 2);
            return;
        }
        const float firstTwo = arrives(0) + arrives(1);
        // Two rays that agree settle a patch texel as lit or dark. Only when they differ, at the
        // edge of a shadow, are the other two traced: one of the first and one of the last give
        // 0.5.
        shares[index] = firstTwo == 1 ? (firstTwo + arrives(2) + arrives(3)) / 4 : firstTwo / 2;
    });
    BlurGround(shares, {1, 2, 1});
    return shares;
}

BakedLight LightBaker::Bake(const Lighting& lighting) const {
    const std::vector<float> sun = Visibility(
        [&](vec3, vec3 corner) { return std::pair(glm::normalize(lighting.toSun + corner * SunSize), 1e4f); });
    // With a fire the mask belongs to the fire, and the sun's shadows go into the light itself
    // further down.
    const std::vector<float> mask = !lighting.fire ? sun : Visibility([&](vec3 origin, vec3 corner) {
        const vec3 way = *lighting.fire + corner * FireSize - origin;
        return std::pair(glm::normalize(way), glm::length(way) < FireReach ? glm::length(way) : 0);
    });

    const vec3 bounce = lighting.equatorColor * 0.5f + lighting.sunColor * 0.25f;
    BakedLight baked{{layout.width, layout.height}, {layout.width, layout.height}};
    for (int index = 0; index < std::ssize(layout.texels); ++index) {
        // Unused texels are lit as if they faced up, so that filtering across the border of a
        // patch does not draw in black.
        const vec3 normal = layout.texels[index].IsUsed() ? layout.texels[index].normal : vec3(0, 1, 0);
        // A texel that sees half the sky keeps 0.71 of its ambient light.
        vec3 light = Ambient(lighting, normal) * glm::mix(LeastAmbient, 1.0f, surroundings[index].w) +
                     vec3(surroundings[index]) * bounce;
        if (lighting.fire)
            light += lighting.sunColor * (sun[index] * std::sqrt(std::max(glm::dot(normal, lighting.toSun), 0.0f)));
        // The layout's first row becomes the bottom row of the picture.
        const int x = index % layout.width, y = layout.height - 1 - index / layout.width;
        // Halved so that light up to 2 fits into a byte: 1 is stored as 128.
        baked.light.At(x, y) = ToPixel(light / 2.0f);
        baked.shadowMask.At(x, y) = ToPixel(vec3(mask[index]));
    }
    return baked;
}

}  // namespace Bake::Scenery
