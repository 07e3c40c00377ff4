/*
 * Carries the sources' state to the desk once a frame. The device callback pulls sound from the
 * desk, while Step refreshes each voice's gains, pitch and loop, adds new voices to the desk and
 * stops sources whose voice has ended.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"

namespace Engine {

AudioSystem::AudioSystem() : host(Application::GetHost()) {
    hasDevice = host.StartSound(OutputRate, [this](std::span<float> samples) { desk.Mix(samples, OutputRate); });
    Application::AddStep(Phase::Sound, [this] { Step(); });
}

AudioSystem::~AudioSystem() {
    // The callback uses `desk`, so the device stops before the members are destroyed.
    if (hasDevice) host.StopSound();
}

void AudioSystem::Step() {
    const Transform* ears = listeners.empty() ? nullptr : listeners.back()->GetTransform().Get();
    sources.ForEach([&](AudioSource& source) {
        if (!source.voice) return;
        // While there is a voice, a chosen time lasts only until this step, so Play must follow
        // SetTime before it.
        source.isTimeChosen = false;
        if (source.voice->HasEnded()) {
            source.Stop();
        } else if (hasDevice) {
            source.voice->Set(source.GainAt(ears), source.pitch, source.loop);
            if (source.outputAudioMixerGroup) source.outputAudioMixerGroup->RefreshedBus();
            if (!std::exchange(source.isVoiceOnDesk, true)) desk.Add(source.voice);
        } else {
            source.voice->Set({}, source.pitch, source.loop);
            source.voice->Skip(Time::UnscaledDeltaTime());
        }
    });
}

}  // namespace Engine
