#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/playing/field/skybox_type.h"

namespace Corvalen::ModelController {

/// Shows only those of its objects that belong to a time of day.
class ChangeActiveObjectByTimeZone : public Engine::Component {
public:
    class ActivationProperty {
    public:
        void Describe(Engine::Fields& fields);

        Field::SkyboxType TimeZone() const { return timeZone; }
        const std::vector<Engine::Ref<Engine::GameObject>>& ActiveObjectList() const { return activeObjectList; }

    private:
        Field::SkyboxType timeZone = Field::SkyboxType::Noon;
        std::vector<Engine::Ref<Engine::GameObject>> activeObjectList;
    };

    void Describe(Engine::Fields& fields) override;
    /// A time with no entry leaves all of them hidden.
    void ChangeActiveObject(Field::SkyboxType timeZone);

private:
    std::vector<Engine::Ref<Engine::GameObject>> targetObjectList;
    std::vector<ActivationProperty> activationPropertyList;
};

}  // namespace Corvalen::ModelController
