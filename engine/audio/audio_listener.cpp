/*
 * Lists each listener with the audio system while it is enabled, the latest at the back.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/base/run_wide.h"

namespace Engine {

void AudioListener::OnEnable() {
    RunWide<AudioSystem>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(RunWide<AudioSystem>().listeners, this);
}

}  // namespace Engine
