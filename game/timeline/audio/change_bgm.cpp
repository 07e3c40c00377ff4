/*
 * Carries out a music clip's order on the audio manager, either starting the music named by a key
 * or stopping what plays. Without an audio manager the clip has no effect.
 */
#include "game/timeline/audio/change_bgm.h"

#include "game/core/audio/audio_manager.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void ChangeBGMParameter::Describe(Fields& fields) {
    fields("controll", controll);
    fields("playBgmKey", playBgmKey);
    fields("fadeTime", fadeTime);
    fields("isLoop", isLoop);
    fields("startTime", startTime);
}

void ChangeBGMBehaviour::Act(Playable&) {
    const auto audio = EngineLibrary::AudioManager::Instance();
    if (!audio) return;
    switch (parameter->controll) {
        case ChangeBGMParameter::ControllType::Play:
            audio->PlayBGM(parameter->playBgmKey, parameter->fadeTime, 1, 1, parameter->isLoop, parameter->startTime);
            break;
        // Stopping uses only `fadeTime`; the key, the loop flag and the start time matter to
        // `Play` alone.
        case ChangeBGMParameter::ControllType::Stop: audio->StopBGM(parameter->fadeTime); break;
    }
}

}  // namespace Corvalen::TimelineAction
