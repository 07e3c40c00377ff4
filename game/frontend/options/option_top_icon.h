#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/core/parameters/option_types.h"
#include "game/frontend/options/option_settings_type.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Corvalen {

/// Shows the value of one option on a button, as an icon and a word.
class OptionTopIcon : public Engine::Component {
public:
    class IconInfo {
    public:
        void Describe(Engine::Fields& fields);

        int EnumId() const { return enumId; }
        const Engine::AssetRef<Engine::Sprite>& Icon() const { return icon; }
        const std::string& TextId() const { return textId; }

    private:
        int enumId = 0;
        Engine::AssetRef<Engine::Sprite> icon;
        std::string textId;
    };

    /// The `enumId` of barrier-free subtitles; every other one is the number of the option's enumerator.
    static constexpr int BarrierFreeId = 2;

    void Describe(Engine::Fields& fields) override;

    /// Shows the stored value.
    void Initialize();
    /// A value without an entry changes nothing.
    void SetIcon(int enumId, bool isUpdateText);
    void ChangeIcon(OptionTypes::PlayModeType value) { SetIcon(static_cast<int>(value), true); }
    void ChangeIcon(OptionTypes::ImageQualityType value) { SetIcon(static_cast<int>(value), true); }
    void ChangeIcon(OptionTypes::SubtitlesType value) { SetIcon(static_cast<int>(value), true); }

private:
    OptionSettingsType optionType = OptionSettingsType::None;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> title;
    std::vector<IconInfo> iconList;
};

}  // namespace Corvalen
