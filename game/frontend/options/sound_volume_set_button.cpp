/*
 * Turns a volume into one of six levels and lets the player step through them. Initialize maps a
 * percentage to a level and the two buttons go through Step; both paths end in SetLevel, which
 * updates the number shown and the mixer. A step that changes the level also plays a sound, for
 * which the voice type uses the clips that Initialize requested.
 */
#include "game/frontend/options/sound_volume_set_button.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "game/core/game_define.h"
#include "game/frontend/options/option_window_base.h"
#include "game/frontend/shortcuts.h"
#include "game/menus/ui_up_down_button_controller.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

namespace {

// Indexed by level. The values must rise, since ConvertToLevel searches them from the top down.
constexpr std::array<int, SoundVolumeSetButton::VolumeLevelMax + 1> VolumeOfLevel{0, 15, 30, 50, 75, 100};

}  // namespace

void SoundVolumeSetButton::Describe(Fields& fields) {
    fields("volumeLevelText", volumeLevelText);
    fields("type", type);
    fields("upDownButtonController", upDownButtonController);
    fields.Operation("PushUpButton", this, &SoundVolumeSetButton::PushUpButton);
    fields.Operation("PushDownButton", this, &SoundVolumeSetButton::PushDownButton);
}

void SoundVolumeSetButton::Initialize(int volume) {
    SetLevel(ConvertToLevel(volume), false);
    if (type != AudioManager::AudioType::Voice) return;
    for (int sample = 0; sample < VoiceVolumeIndexCount; ++sample) {
        // A handle that is already valid is kept, so a repeated Initialize does not request its
        // clip again.
        if (voiceClipCacheList[sample].IsValid()) continue;
        voiceClipCacheList[sample] = AudioManager::Instance()->LoadVoice(GameDefine::GetVoiceVolumeSettingID(sample));
    }
}

int SoundVolumeSetButton::ConvertToLevel(int volume) {
    // With 60, levels 5 and 4 are too loud (100 and 75) and level 3 (50) fits, so converting back
    // gives 50, not 60. Anything below 15 ends at level 0, and anything above 100 at level 5.
    int level = VolumeLevelMax;
    while (level > 0 && volume < VolumeOfLevel[level]) --level;
    return level;
}

int SoundVolumeSetButton::ConvertToVolume() const {
    return VolumeOfLevel[volumeLevel];
}

void SoundVolumeSetButton::Step(int direction) {
    if (!GetComponentInParent<OptionWindowBase>()->CanPush()) return;
    const int level = std::clamp(volumeLevel + direction, 0, VolumeLevelMax);
    // At either end the clamp returns the current level, so the mixer is set again but no sound
    // plays.
    SetLevel(level, level != volumeLevel);
}

void SoundVolumeSetButton::SetLevel(int level, bool isCheck) {
    volumeLevel = level;
    volumeLevelText->SetText(std::to_string(level));
    CheckVolume(isCheck);
}

void SoundVolumeSetButton::CheckVolume(bool isCheck) {
    const auto audio = AudioManager::Instance();
    audio->SetVolume(type, static_cast<float>(ConvertToVolume()) / 100, false, true);
    if (!isCheck) return;
    if (type != AudioManager::AudioType::Voice) return PlayCursorSound();

    if (volumeLevel == 0) {
        audio->StopAllVoice(0);
    } else if (const auto sample = voiceClipCacheList[index].Result()) {
        audio->PlayVoice({}, sample, 1, 1);
    }
    // The samples take turns, 0, 1, 0 and so on. The turn also passes at level 0 and when a clip
    // has no result yet.
    index = (index + 1) % VoiceVolumeIndexCount;
}

void SoundVolumeSetButton::Update() {
    upDownButtonController->SetValueUpdate(VolumeLevelMax, 0, static_cast<float>(volumeLevel));
}

}  // namespace Corvalen
