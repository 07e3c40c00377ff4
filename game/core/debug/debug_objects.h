#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Corvalen {

/// Marks an object that players must never see.
class DebugOnlyObject : public Engine::Component {
    void Awake() override { Engine::Destroy(GetGameObject()); }
};

/// Changes its object's material while it is looked at.
class DebugResetStoneController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetGazedAt(bool gazedAt);

private:
    void Start() override;

    Engine::AssetRef<Engine::Material> inactiveMaterial;
    Engine::AssetRef<Engine::Material> gazedAtMaterial;
    Engine::Ref<Engine::Renderer> myRenderer;
};

}  // namespace Corvalen

namespace Common {

/// Switches its object off when it wakes.
class ForceDisableObject : public Engine::Component {
    void Awake() override { GetGameObject()->SetActive(false); }
};

}  // namespace Common
