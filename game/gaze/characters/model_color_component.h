#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/playing/field/skybox_type.h"

namespace Engine {
class Renderer;
}

namespace Corvalen::ModelController {

/// Tints a model's materials for the field's time of day.
class ModelColorComponent : public Engine::Component {
public:
    struct ModelColorValue {
        void Describe(Engine::Fields& fields);

        Engine::Color shadeColor = Engine::Color::White;
        Engine::Color baseColor = Engine::Color::White;
        Engine::Ref<Engine::Renderer> applyToMesh;
        int applyToMaterialIndex = 0;
    };

    struct ModelColorInfo {
        void Describe(Engine::Fields& fields);

        Field::SkyboxType skyboxType = Field::SkyboxType::Noon;
        std::vector<ModelColorValue> modelColorList;
    };

    void Describe(Engine::Fields& fields) override;
    /// A sky with no entry changes nothing.
    void SetModelColor(Field::SkyboxType skyboxType);

protected:
    void Start() override;

private:
    std::vector<ModelColorInfo> modelColorInfoList;
};

}  // namespace Corvalen::ModelController
