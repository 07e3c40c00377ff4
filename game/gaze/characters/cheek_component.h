#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Corvalen::ModelController {

/// Lets a blend shape of the face drive the blush ("_AddAlpha") of its material, and of a second face mesh's.
class CheekComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> faceMesh;
    int matIndex = 0;
    std::string cheekShapeName;
    Engine::Ref<Engine::SkinnedMeshRenderer> faceMesh2nd;
    int matIndex2nd = 0;
    std::string cheekShapeName2nd;  ///< Has no effect: both meshes follow the first one's shape.

    Engine::AssetRef<Engine::Material> faceMat;
    Engine::AssetRef<Engine::Material> faceMat2nd;
    int cheekShapeIndex = -1;
    int cheekShapeIndex2nd = -1;
    Engine::PropertyId shaderID = "_AddAlpha";
};

}  // namespace Corvalen::ModelController
