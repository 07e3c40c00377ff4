/*
 * Edits four volumes and the player voice switch, and writes them to the options on return. The
 * volume controls hold their own pending values, which StartEvent fills and PushReturnButton reads
 * back, while the voice switch is kept in isPlayerVoice. Fractions in the options become numbers
 * up to VolumeMax in the controls and are divided back on the way out. The first start also
 * spreads the rows apart.
 */
#include "game/frontend/options/option_sound_settings.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/core/game_define.h"
#include "game/frontend/options/sound_volume_set_button.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionSoundSettings::Describe(Fields& fields) {
    OptionWindowBase::Describe(fields);
    fields("onTextID", onTextID);
    fields("offTextID", offTextID);
    fields("bgmButton", bgmButton);
    fields("ambientButton", ambientButton);
    fields("voiceButton", voiceButton);
    fields("seButton", seButton);
    fields("voiceButtonText", voiceButtonText);
    fields("playerVoiceItemTransform", playerVoiceItemTransform);
    fields("initializeButton", initializeButton);
    fields("cardboardItemMargin", cardboardItemMargin);
    fields.Operation("PushReturnButton", this, &OptionSoundSettings::PushReturnButton);
    fields.Operation("PushVoiceButton", this, &OptionSoundSettings::PushVoiceButton);
    fields.Operation("PushInitializeButton", this, &OptionSoundSettings::PushInitializeButton);
}

Routine OptionSoundSettings::StartEvent() {
    isParameterChange = false;
    // The options store fractions: 0.5 times 100 gives the control 50, and PushReturnButton turns
    // 50 back into 0.5.
    bgmButton->Initialize(static_cast<int>(Options().BgmVolume() * VolumeMax));
    seButton->Initialize(static_cast<int>(Options().SeVolume() * VolumeMax));
    voiceButton->Initialize(static_cast<int>(Options().VoiceVolume() * VolumeMax));
    ambientButton->Initialize(static_cast<int>(Options().AmbientVolume() * VolumeMax));
    SetPlayerVoice(Options().IsPlayerVoiceON());
    // The exchange returns the old flag, so the rows are spread on the first start only. Repeating
    // it would add the margins again each time the page opens.
    if (!std::exchange(isSetupLayoutEnd, true)) SpreadRows();
    co_await NextFrame();
}

// Each row moves by one margin more than the row above, so the gaps grow evenly. With a margin of
// 20 the offsets are -20, -40, -60 and -80, and the first row stays put.
void OptionSoundSettings::SpreadRows() {
    MoveLocal(seButton, Vertical, -cardboardItemMargin);
    MoveLocal(voiceButton, Vertical, -2 * cardboardItemMargin);
    MoveLocal(ambientButton, Vertical, -3 * cardboardItemMargin);
    MoveLocal(playerVoiceItemTransform, Vertical, -4 * cardboardItemMargin);
    // The same offset as the player voice row, so these two keep their distance from each other.
    MoveLocal(initializeButton, Vertical, -4 * cardboardItemMargin);
}

void OptionSoundSettings::SetPlayerVoice(bool isOn) {
    isPlayerVoice = isOn;
    voiceButtonText->SetText(TextOf(isOn ? onTextID : offTextID));
}

void OptionSoundSettings::PushVoiceButton() {
    if (!CanPush()) return;
    PlayCursorSound();
    SetPlayerVoice(!isPlayerVoice);
    // Only switching the voice off brings up the notice below; switching it on is done here.
    if (isPlayerVoice) return;
    HoldPopup(
        GenericPopUp::Create(PopupTargetTransform, GenericPopUp::OutAreaEventType::OK, [this] { popup->Destroy(); }));
    if (popup) popup->SetTextID("UI0_0601", GameDefine::VoiceSubtitlesConfirmTextID, "UI0_0623");
}

void OptionSoundSettings::PushInitializeButton() {
    if (!CanPush()) return;
    PlayDecisionSound();
    for (const auto& control : {bgmButton, seButton, voiceButton, ambientButton}) {
        control->Initialize(static_cast<int>(VolumeMax));
    }
    // Goes through SetPlayerVoice so that the text changes along with the flag.
    SetPlayerVoice(true);
}

void OptionSoundSettings::PushReturnButton() {
    if (!CanPush()) return;
    const auto volumeOf = [](const Ref<SoundVolumeSetButton>& control) {
        return static_cast<float>(control->ConvertToVolume()) / VolumeMax;
    };
    Parameter::OptionParameter& options = Options();
    // Has to be a copy, because options is a reference to the object that the setters change.
    const Parameter::OptionParameter before = options;
    options.SetBgmVolume(volumeOf(bgmButton));
    options.SetSeVolume(volumeOf(seButton));
    options.SetVoiceVolume(volumeOf(voiceButton));
    options.SetAmbientVolume(volumeOf(ambientButton));
    options.SetIsPlayerVoiceON(isPlayerVoice);
    // Taken before the player voice volume is written. That value is derived from two settings
    // already compared, so it does not count as a change of its own.
    const bool hasChanged = options != before;
    // The switch acts through a volume: with a voice volume of 0.8 the player voice gets 0.8 when
    // on and 0 when off.
    options.SetPlayerVoiceVolume(isPlayerVoice ? options.VoiceVolume() : 0);
    // Takes no values, so the options must be complete before this call.
    AudioManager::Instance()->LoadVolumeParameter();
    ReturnToTop(hasChanged);
}

}  // namespace Corvalen
