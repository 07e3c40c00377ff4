#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class WorldText;
}

namespace Corvalen {

/// A notice that floats in front of the player.
class UIFrontInformation : public Engine::Component {
public:
    static constexpr char UIFrontInformationPrefabPath[] = "Prefabs/UI/UIFrontInformation";

    void Describe(Engine::Fields& fields) override;

    /// Also shows the notice.
    void SetInformationText(std::string_view text);
    void SetActiveInformationText(bool enable);

private:
    Engine::Ref<Engine::WorldText> informationText;
};

}  // namespace Corvalen
