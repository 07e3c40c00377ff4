#pragma once

#include <string_view>
#include <utility>

#include "game/core/parameters/game_flag_parameter.h"
#include "game/core/parameters/game_scene_parameter.h"
#include "game/core/parameters/option_parameter.h"
#include "game/core/parameters/option_types.h"

namespace Corvalen {

/// Holds the options, the saved progress and the values of the current run. Loading the save file replaces the first
/// two as a whole, so ask the store each time instead of keeping a copy.
class ParameterManager : public OptionTypes {
public:
    static ParameterManager& Instance();

    Parameter::OptionParameter& OptionParamter() { return optionParamter; }
    Parameter::GameSceneParameter& GetGameSceneParameter() { return gameSceneParameter; }
    Parameter::GameFlagParameter& GetGameFlagParameter() { return gameFlagParameter; }

    void SetOptionParamter(const Parameter::OptionParameter& parameter) { optionParamter = parameter; }
    void SetGameFlagParameter(Parameter::GameFlagParameter parameter) { gameFlagParameter = std::move(parameter); }

    /// Never `None`.
    LanguageType GetLanguage() const { return optionParamter.Language(); }
    /// The code of the current language, such as "JaJp".
    std::string_view GetLanguageString() const { return GetLanguageString(GetLanguage()); }
    /// Throws for anything but the six languages.
    static std::string_view GetLanguageString(LanguageType languageType);

    ImageQualityType GetImageQuality() const { return optionParamter.ImageQuality(); }
    PlayModeType GetPlayMode() const { return optionParamter.PlayMode(); }
    SubtitlesType GetSubtitles() const { return optionParamter.Subtitles(); }

private:
    Parameter::OptionParameter optionParamter;
    Parameter::GameSceneParameter gameSceneParameter;
    Parameter::GameFlagParameter gameFlagParameter;
};

}  // namespace Corvalen
