/*
 * Holds a list of light entries, one of which is applied on request. Describe exposes an entry's
 * private fields, and the getters then give read access to them, with GetSkyboxType serving as the
 * key of the search. The component applies nothing by itself; the scene's light changes when
 * SetEnvironmentLight is called.
 */
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/playing/field/skybox_type.h"

namespace Corvalen {

/// The ambient light and fog that go with each sky.
class EnvironmentLightSettings : public Engine::Component {
public:
    class EnvironmentLight {
    public:
        void Describe(Engine::Fields& fields);

        Field::SkyboxType GetSkyboxType() const { return skyboxType; }
        Engine::Color SkyColor() const { return skyColor; }
        Engine::Color EquatorColor() const { return equatorColor; }
        Engine::Color GroundColor() const { return groundColor; }
        bool IsFog() const { return isFog; }
        Engine::Color FogColor() const { return fogColor; }
        float FogStart() const { return fogStart; }
        float FogEnd() const { return fogEnd; }

    private:
        // An entry left at its defaults answers to Noon.
        Field::SkyboxType skyboxType = Field::SkyboxType::Noon;
        Engine::Color skyColor = Engine::Color::Black;
        Engine::Color equatorColor = Engine::Color::Black;
        Engine::Color groundColor = Engine::Color::Black;
        // Fog is on unless an entry turns it off; the colour and distances below are read only
        // while it is on.
        bool isFog = true;
        Engine::Color fogColor = Engine::Color::Black;
        float fogStart = 0;
        float fogEnd = 300;
    };

    void Describe(Engine::Fields& fields) override;

    /// A sky without an entry changes nothing.
    void SetEnvironmentLight(Field::SkyboxType skyboxType);

private:
    std::vector<EnvironmentLight> environmentLightList;
};

}  // namespace Corvalen
