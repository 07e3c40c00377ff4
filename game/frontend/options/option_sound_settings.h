/*
 * Declares the sound page, which leaves the pending volumes to its four controls and keeps only
 * the player voice switch itself. Two text IDs set through Describe label that switch.
 */
#pragma once

#include "game/frontend/options/option_window_base.h"

namespace Corvalen {

class SoundVolumeSetButton;

/// The four volumes, and whether the player's own character speaks aloud.
class OptionSoundSettings : public OptionWindowBase {
public:
    // The top of the controls' scale and the factor between it and the stored fractions, so both
    // directions must use it.
    static constexpr float VolumeMax = 100;

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    // Fixed, as no single button stands for the stored settings.
    int GetCurrentButtonIndex() const override { return 1; }

    void PushReturnButton();
    void PushVoiceButton();
    void PushInitializeButton();

private:
    void SetPlayerVoice(bool isOn);
    void SpreadRows();

    bool isPlayerVoice = true;
    std::string onTextID;
    std::string offTextID;
    Engine::Ref<SoundVolumeSetButton> bgmButton;
    Engine::Ref<SoundVolumeSetButton> ambientButton;
    Engine::Ref<SoundVolumeSetButton> voiceButton;
    Engine::Ref<SoundVolumeSetButton> seButton;
    Engine::Ref<Engine::Text> voiceButtonText;
    Engine::Ref<Engine::Transform> playerVoiceItemTransform;
    ButtonRef initializeButton;
    float cardboardItemMargin = 20;  ///< Added between the rows, for fingers.
    // Set by the first StartEvent and not cleared again, which keeps SpreadRows from running
    // twice.
    bool isSetupLayoutEnd = false;
};

}  // namespace Corvalen
