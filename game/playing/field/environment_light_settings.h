#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/playing/field/skybox_type.h"

namespace Corvalen {

/// The ambient light and fog that go with each sky.
class EnvironmentLightSettings : public Engine::Component {
public:
    struct EnvironmentLight {
        Field::SkyboxType skyboxType = Field::SkyboxType::Noon;
        Engine::Color skyColor = Engine::Color::Black;
        Engine::Color equatorColor = Engine::Color::Black;
        Engine::Color groundColor = Engine::Color::Black;
        bool isFog = true;
        Engine::Color fogColor = Engine::Color::Black;
        float fogStart = 0;
        float fogEnd = 300;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    /// A sky without an entry changes nothing.
    void SetEnvironmentLight(Field::SkyboxType skyboxType);

private:
    std::vector<EnvironmentLight> environmentLightList;
};

}  // namespace Corvalen
