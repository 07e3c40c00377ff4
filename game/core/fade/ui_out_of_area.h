#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/core/parameters/option_types.h"

namespace Engine {
class Material;
class Renderer;
class WorldText;
}  // namespace Engine

namespace Common {

/// The dark screen, with a notice, that covers the view when the head leaves the play area.
class UIOutOfArea : public Engine::Component {
public:
    static constexpr float NonVRFontScale = 3;

    void Describe(Engine::Fields& fields) override;

    /// Clear, switched off and without its notice.
    void ResetOutOfArea();
    /// True when the alpha has reached 1.
    bool IncreaseOutOfAreaAlpha(float speed);
    /// True when the alpha has reached 0.
    bool DecreaseOutOfAreaAlpha(float speed);
    float OutOfAreaAlpha() const { return outOfAreaAlpha; }
    bool IsOutOfArea() const { return outOfAreaAlpha > 0; }
    void SetEnableOutOfArea(bool enable);

    /// Shows the notice, in the font of the current language.
    void SetInformationText(std::string_view text);
    void SetActiveInformationText(bool enable);
    /// Makes the next notice choose its font again.
    void ResetPreLaugnage() { preLanguage = Corvalen::OptionTypes::LanguageType::None; }

    Engine::Color GetColor() const;
    void SetColor(Engine::Color color);

private:
    void Awake() override;
    void SetAlpha(float alpha);

    Engine::Ref<Engine::Renderer> outOfAreRenderer;
    Engine::Ref<Engine::WorldText> informationText;
    int outOfAreaOrderInLayer = 200;
    Engine::AssetRef<Engine::Material> screenMaterial;  ///< For reference; the quad draws with its own.
    float defaultFontSize = 0;                          ///< The notice's, as authored.
    float outOfAreaAlpha = 0;
    Corvalen::OptionTypes::LanguageType preLanguage = Corvalen::OptionTypes::LanguageType::None;
};

}  // namespace Common
