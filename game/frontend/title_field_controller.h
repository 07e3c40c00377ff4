#pragma once

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace Corvalen {

/// The scenery behind the 3D title.
class TitleFieldController : public Engine::Component {
public:
    static constexpr char SkyBoxMaterialName[] = "Skybox_Title";

    void Describe(Engine::Fields& fields) override;

    /// Applies the baked light, and puts the title's sky up if it loads.
    Engine::Routine Initialize();
    /// Where the player stands.
    const Engine::Ref<Engine::Transform>& PlayerRoot() const { return playerRoot; }

private:
    Engine::Ref<Engine::Transform> playerRoot;
    Engine::LightmapData lightmap;
};

}  // namespace Corvalen
