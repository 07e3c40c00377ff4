/*
 * Turns stored options into engine settings. The image quality gives a level name, the name's
 * position in the engine's list selects the level, and the same name finds the eye-texture values
 * written back into the record. A language is taken from the device when a record without one is
 * first asked for it.
 */
#include "game/core/parameters/option_parameter.h"

#include <algorithm>
#include <optional>

#include "engine/render/quality_settings.h"
#include "engine/scene/application.h"

using namespace Engine;

namespace Corvalen::Parameter {
namespace {

struct EyeTexture {
    std::string_view qualityName;
    float scale;
    // Empty leaves the record's own sample count as it was.
    std::optional<int> samples;
};

constexpr EyeTexture EyeTextures[] = {
    {"Android-Low", 0.7f, 4}, {"Android-High", 0.8f, 4}, {"Android-MaxHigh", 1, 4}, {"iOS-Low", 0.8f, 4},
    {"iOS-High", 1, 4},       {"iOS-MaxHigh", 1.2f, 4},  {"Switch", 1.1f},          {"PS4", 1.8f},
};

}  // namespace

OptionTypes::LanguageType DeviceLanguage() {
    using enum OptionTypes::LanguageType;
    switch (Application::GetHost().Language()) {
        case SystemLanguage::French: return FrFr;
        case SystemLanguage::Japanese: return JaJp;
        case SystemLanguage::Korean: return KoKr;
        case SystemLanguage::ChineseSimplified: return ZhHans;
        case SystemLanguage::ChineseTraditional: return ZhHant;
        default: return EnUs;
    }
}

OptionTypes::LanguageType BaseOptionParameter::Language() const {
    // `None` is 0, so negative numbers count as unset too. The field is mutable so that this const
    // getter can keep the answer.
    if (language <= LanguageType::None) language = DeviceLanguage();
    return language;
}

std::string_view OptionParameter::GetQualityNameByPlatform() const {
    switch (ImageQuality()) {
        case ImageQualityType::Normal: return "Android-Low";
        case ImageQualityType::High: return "Android-High";
        case ImageQualityType::MaxHigh: return "Android-MaxHigh";
    }
    return {};
}

void OptionParameter::SetImageQuality() {
    const std::string_view name = GetQualityNameByPlatform();
    const std::vector<std::string> levels = QualitySettings::Names();
    // The engine selects by position: a name found third in its list is passed on as 2.
    const auto level = std::ranges::find(levels, name);
    if (level == levels.end()) return;
    QualitySettings::SetQualityLevel(static_cast<int>(level - levels.begin()));

    if (const auto eye = std::ranges::find(EyeTextures, name, &EyeTexture::qualityName); eye != std::end(EyeTextures)) {
        SetVREyeTextureResolutionScale(eye->scale);
        if (eye->samples) SetVREyeTextureMSAASamples(*eye->samples);
    } else if (name == "PC") {
        QualitySettings::Current().antiAliasing = Antialiasing();
    }
}

}  // namespace Corvalen::Parameter
