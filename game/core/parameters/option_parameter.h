#pragma once

#include <string_view>

#include "game/core/parameters/option_types.h"

namespace Corvalen::Parameter {

/// The game's language for the device's system language: English unless it is one of the other five.
OptionTypes::LanguageType DeviceLanguage();

/// The player's options and first-arrival flags, as kept in the save file. Volumes run from 0 to 1.
class BaseOptionParameter {
public:
    using LanguageType = OptionTypes::LanguageType;
    using PlayModeType = OptionTypes::PlayModeType;
    using ImageQualityType = OptionTypes::ImageQualityType;
    using SubtitlesType = OptionTypes::SubtitlesType;

    virtual ~BaseOptionParameter() = default;

    /// The engine's quality level for the chosen image quality; empty when there is none.
    virtual std::string_view GetQualityNameByPlatform() const = 0;
    /// Selects that quality level and takes over its eye-texture values. Does nothing when the engine lacks the level.
    virtual void SetImageQuality() = 0;

    /// Never `None`: a record without a language takes the device's and keeps it.
    LanguageType Language() const;
    /// `None` while no language has been chosen or read.
    LanguageType StoredLanguage() const { return language; }
    void SetLanguage(LanguageType value) { language = value; }

    PlayModeType PlayMode() const { return playMode; }
    void SetPlayMode(PlayModeType value) { playMode = value; }
    ImageQualityType ImageQuality() const { return imageQuality; }
    /// Only stores the choice; `SetImageQuality()` applies it.
    void SetImageQuality(ImageQualityType value) { imageQuality = value; }
    float VREyeTextureResolutionScale() const { return vrEyeTextureResolutionScale; }
    void SetVREyeTextureResolutionScale(float value) { vrEyeTextureResolutionScale = value; }
    int VREyeTextureMSAASamples() const { return vrEyeTextureMSAASamples; }
    void SetVREyeTextureMSAASamples(int value) { vrEyeTextureMSAASamples = value; }
    SubtitlesType Subtitles() const { return subtitles; }
    void SetSubtitles(SubtitlesType value) { subtitles = value; }
    bool IsBarrierFreeSubtitlesON() const { return isBarrierFreeSubtitlesON; }
    void SetIsBarrierFreeSubtitlesON(bool value) { isBarrierFreeSubtitlesON = value; }
    bool UsePostprocess() const { return usePostprocess; }
    void SetUsePostprocess(bool value) { usePostprocess = value; }
    int Antialiasing() const { return antialiasing; }
    void SetAntialiasing(int value) { antialiasing = value; }

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float value) { masterVolume = value; }
    float BgmVolume() const { return bgmVolume; }
    void SetBgmVolume(float value) { bgmVolume = value; }
    float AmbientVolume() const { return ambientVolume; }
    void SetAmbientVolume(float value) { ambientVolume = value; }
    float SeVolume() const { return seVolume; }
    void SetSeVolume(float value) { seVolume = value; }
    float VoiceVolume() const { return voiceVolume; }
    void SetVoiceVolume(float value) { voiceVolume = value; }
    float PlayerVoiceVolume() const { return playerVoiceVolume; }
    void SetPlayerVoiceVolume(float value) { playerVoiceVolume = value; }
    bool IsPlayerVoiceON() const { return isPlayerVoiceON; }
    void SetIsPlayerVoiceON(bool value) { isPlayerVoiceON = value; }

    /// Whether fields 210, 310, 410 and 500 have ever been reached; scene select offers those that have.
    bool IsNoonPlay() const { return isNoonPlay; }
    void SetIsNoonPlay(bool value) { isNoonPlay = value; }
    bool IsEveningPlay() const { return isEveningPlay; }
    void SetIsEveningPlay(bool value) { isEveningPlay = value; }
    bool IsNightPlay() const { return isNightPlay; }
    void SetIsNightPlay(bool value) { isNightPlay = value; }
    bool IsMorningPlay() const { return isMorningPlay; }
    void SetIsMorningPlay(bool value) { isMorningPlay = value; }

    bool operator==(const BaseOptionParameter&) const = default;

private:
    mutable LanguageType language = LanguageType::None;
    PlayModeType playMode = PlayModeType::Gyro;
    ImageQualityType imageQuality = ImageQualityType::High;
    float vrEyeTextureResolutionScale = 1.2f;
    int vrEyeTextureMSAASamples = 4;
    SubtitlesType subtitles = SubtitlesType::ON;
    bool isBarrierFreeSubtitlesON = false;
    bool usePostprocess = true;
    int antialiasing = 4;
    float masterVolume = 1;
    float bgmVolume = 1;
    float ambientVolume = 1;
    float seVolume = 1;
    float voiceVolume = 1;
    float playerVoiceVolume = 1;
    bool isPlayerVoiceON = true;
    bool isNoonPlay = false;
    bool isEveningPlay = false;
    bool isNightPlay = false;
    bool isMorningPlay = false;
};

/// The options record of the phone edition. A plain value: option pages copy it to work on.
class OptionParameter final : public BaseOptionParameter {
public:
    using BaseOptionParameter::SetImageQuality;

    std::string_view GetQualityNameByPlatform() const override;
    void SetImageQuality() override;

    bool operator==(const OptionParameter&) const = default;
};

}  // namespace Corvalen::Parameter
