#pragma once

namespace Corvalen {

/// The choices of the options record. `ParameterManager` inherits them, so they are spelt
/// `ParameterManager::LanguageType` and so on. The numbers are stored in the save file.
struct OptionTypes {
    enum class LanguageType { None = 0, JaJp = 1, EnUs = 2, ZhHans = 3, ZhHant = 4, KoKr = 5, FrFr = 6 };
    enum class PlayModeType { VR = 0, NotVR = 1, Gyro = 2, Swipe = 3 };
    enum class ImageQualityType { Normal = 0, High = 1, MaxHigh = 2 };
    enum class SubtitlesType { ON = 0, OFF = 1 };
};

}  // namespace Corvalen
