#pragma once

namespace Corvalen {

/// The pages of the options. Also known as `OptionController::OptionSettingsType`.
enum class OptionSettingsType {
    None = -1,
    Top = 0,
    Sound = 1,
    PlayMode = 2,
    ImageQuality = 3,
    PCImageQuality = 4,
    Language = 5,
    Subtitles = 6,
};

}  // namespace Corvalen
