#pragma once

#include "tools/bake/models/description.h"
#include "tools/bake/models/pose.h"

namespace Bake::Models {

struct BlendShape {
    std::string name;
    Surface surface;  ///< Matches the mesh's corner for corner.
};

struct Mesh {
    std::string name;
    std::string parent;  ///< A bone, the name of an empty object that groups meshes, or nothing.
    Surface surface;     ///< Either every triangle has a binding or none has.
    std::vector<BlendShape> shapes;
    bool hasUvs = false;
    bool isLightmapped = false;

    bool IsSkinned() const { return !surface.empty() && surface.front().binding; }
};

struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<SolvedPose> frames;  ///< Two or more, evenly spaced from 0 to `length`.
};

/// A built model, in the game's space.
struct Model {
    std::string name;
    float scale = 1;  ///< Applied to every length when the model is written.
    Skeleton skeleton;
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;
};

/// Throws Engine::ContentError for a fault in the description.
Model BuildModel(std::string name, const Description& description);

}  // namespace Bake::Models
