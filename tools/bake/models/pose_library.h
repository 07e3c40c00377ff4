#pragma once

#include "tools/bake/models/model.h"

namespace Bake::Models {

/// A model's limbs and named poses, and the reader of poses written in terms of them.
class PoseLibrary {
public:
    /// The model's skeleton and meshes must be complete.
    PoseLibrary(const Description& description, const Model& model);

    /// A map of changes, "Name [mirrored|both] [weight]", or a list of poses that are added up.
    Pose Read(const Node& pose) const { return Read(pose, false, 0); }

    std::span<const Limb> Limbs() const { return limbs; }

private:
    void AddLimb(const std::string& name, const Node& limb, bool mirrored);
    Pose Read(const Node& pose, bool mirrored, int depth) const;
    Pose ReadReference(const Node& reference, bool mirrored, int depth) const;
    void ReadChange(Pose& pose, const std::string& name, const Node& change, bool mirrored) const;
    void ReadShapes(Pose& pose, const Node& shapes, bool mirrored) const;
    int BoneIndex(const Node& name, bool mirrored) const;

    const Model& model;
    Node poses;
    std::vector<Limb> limbs;
};

}  // namespace Bake::Models
