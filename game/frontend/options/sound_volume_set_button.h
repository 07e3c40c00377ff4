#pragma once

#include <array>

#include "engine/assets/load_handle.h"
#include "engine/scene/component.h"
#include "game/core/audio/audio_types.h"

namespace Engine {
class AudioClip;
class Text;
}  // namespace Engine

namespace Common {
class UIUpDownButtonController;
}

namespace Corvalen {

/// One volume of the sound page, in six levels. A change is heard at once; the page stores it.
class SoundVolumeSetButton : public Engine::Component {
public:
    static constexpr int VolumeLevelMax = 5;
    static constexpr int VoiceVolumeIndexCount = 2;

    void Describe(Engine::Fields& fields) override;

    /// Volumes are percentages here.
    void Initialize(int volume);
    /// The highest level that is no louder.
    static int ConvertToLevel(int volume);
    int ConvertToVolume() const;
    /// Sets the mixer; with `isCheck` it also plays something to judge the level by.
    void CheckVolume(bool isCheck);

    void PushUpButton() { Step(1); }
    void PushDownButton() { Step(-1); }

private:
    void Update() override;
    void Step(int direction);
    void SetLevel(int level, bool isCheck);

    Engine::Ref<Engine::Text> volumeLevelText;
    EngineLibrary::AudioTypes::AudioType type = EngineLibrary::AudioTypes::AudioType::Bgm;
    Engine::Ref<Common::UIUpDownButtonController> upDownButtonController;
    int index = 0;  ///< The voice sample that plays next.
    int volumeLevel = VolumeLevelMax;
    std::array<Engine::LoadHandle<Engine::AudioClip>, VoiceVolumeIndexCount> voiceClipCacheList;
};

}  // namespace Corvalen
