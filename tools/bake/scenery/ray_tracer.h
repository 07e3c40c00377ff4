#pragma once

#include "tools/bake/models/surface.h"

namespace Bake::Scenery {

using namespace Models;

/// Casts many rays against a fixed set of triangles, from either side. Safe to share between threads.
class RayTracer {
public:
    struct Hit {
        float distance;
        vec3 color;
    };

    explicit RayTracer(const Surface& surface);

    std::optional<Hit> Nearest(vec3 origin, vec3 direction, float reach) const;
    /// Quicker than `Nearest`, as any triangle on the way will do.
    std::optional<Hit> Any(vec3 origin, vec3 direction, float reach) const;

private:
    struct Face {
        vec3 corner, edge1, edge2;
        vec3 color;

        vec3 Centre() const { return corner + (edge1 + edge2) / 3.0f; }
        /// Negative when the ray misses.
        float DistanceAlong(vec3 origin, vec3 direction) const;
    };

    /// The boxes lie in depth-first order, so that a miss skips to `next` and no stack is needed.
    struct Box {
        vec3 low, high;
        int next = 0;
        int firstFace = 0;
        int faceCount = 0;
    };

    void Split(int first, int count);
    std::optional<Hit> Cast(vec3 origin, vec3 direction, float reach, bool stopsAtFirst) const;

    std::vector<Face> faces;
    std::vector<Box> boxes;
};

}  // namespace Bake::Scenery
