#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Corvalen::Player {

/// Hides the phone's meshes and its gaze collider along with the body.
class PlayerPhoneController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Notes which meshes show now; only those are switched from then on.
    void RegistTargetMesh();
    void SetActivePhoneMesh(bool isActive);

private:
    Engine::Ref<Engine::Transform> meshRoot;
    Engine::Ref<Engine::Collider> targetCollider;

    std::vector<Engine::Ref<Engine::GameObject>> startActiveMeshObjectList;
};

}  // namespace Corvalen::Player
