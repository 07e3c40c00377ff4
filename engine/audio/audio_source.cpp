/*
 * Controls one clip's playback through a Voice, which the audio system picks up at its next step.
 * Starting, seeking while playing and resuming each make a new voice; pausing and stopping drop
 * it, and `heldTime` keeps the place in between. A time chosen with SetTime stays marked until
 * Play uses it, Stop or Pause clears it, or the system's step meets a voice. GainAt gives the left
 * and right levels for that step.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_system.h"
#include "engine/base/run_wide.h"

namespace Engine {
namespace {

constexpr float HighestPitch = 3;
/// A sound from one side still reaches the far ear.
constexpr float WidestPan = 0.8f;
/// Nearer than this many metres, a sound moves to the middle instead of leaping from ear to ear.
constexpr float PanDistance = 0.5f;

/// Takes what is not a number for 0, which would otherwise silence the whole mix for good.
float Within(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("outputAudioMixerGroup", outputAudioMixerGroup);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("spatialBlend", spatialBlend);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields.Operation("Play", this, &AudioSource::Play);
    fields.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnFieldsChanged() {
    // Describe binds the members directly, so their values pass through the setters here to be
    // brought into range.
    SetVolume(volume);
    SetPitch(pitch);
    SetSpatialBlend(spatialBlend);
}

void AudioSource::OnEnable() {
    RunWide<AudioSystem>().sources.Add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    RunWide<AudioSystem>().sources.Remove(this);
}

void AudioSource::SetClip(AssetRef<AudioClip> newClip) {
    if (newClip == clip) return;
    // Stop also drops `readBack`, which reads the old clip.
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Within(newVolume, 1);
}

void AudioSource::SetPitch(float newPitch) {
    pitch = Within(newPitch, HighestPitch);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend = Within(blend, 1);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    StartVoice(isTimeChosen ? heldTime : 0);
    isTimeChosen = false;
}

void AudioSource::Stop() {
    EndVoice();
    readBack.reset();
    heldTime = 0;
    isPaused = false;
    isTimeChosen = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    heldTime = voice->Seconds();
    EndVoice();
    isPaused = true;
    isTimeChosen = false;
}

void AudioSource::UnPause() {
    // Stop clears `isPaused`, also on disabling, so a disabled source does not resume.
    if (isPaused) StartVoice(heldTime);
}

bool AudioSource::IsPlaying() const {
    return voice && !voice->HasEnded();
}

float AudioSource::Time() const {
    if (!voice) return static_cast<float>(heldTime);
    const double seconds = voice->Seconds();
    return voice->HasEnded() ? 0 : static_cast<float>(seconds);
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    heldTime = Within(seconds, clip->Length());
    isTimeChosen = true;
    if (IsPlaying()) {
        StartVoice(heldTime);
    } else {
        // An ended voice has to go, or the next step would see it and call Stop, which loses the
        // chosen time.
        EndVoice();
    }
}

void AudioSource::StartVoice(double seconds) {
    EndVoice();
    voice = std::make_shared<Voice>(clip->Sound(),
                                    outputAudioMixerGroup ? outputAudioMixerGroup->RefreshedBus() : nullptr, seconds);
    isVoiceOnDesk = false;
    isPaused = false;
}

void AudioSource::EndVoice() {
    // The desk may hold the voice as well, so letting go of it here would not silence it.
    if (voice) voice->Stop();
    voice.reset();
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) {
    std::ranges::fill(samples, 0.0f);
    if (!IsPlaying()) return;
    if (!readBack) readBack = std::make_unique<SoundReader>(clip->Sound());
    const double rate = clip->Sound()->Rate();
    // Clip frames per output sample: a 24000 Hz clip at pitch 1 gives 0.5. With 480 samples and
    // the voice at 1 second, reading starts at 24000 - 240 = 23760.
    const double stride = pitch * rate / AudioSystem::OutputRate;
    double position = voice->Seconds() * rate - stride * static_cast<double>(samples.size());
    for (float& sample : samples) {
        const StereoFrame frame = readBack->At(std::llround(position));
        sample = volume * (channel == 0 ? frame.left : frame.right);
        position += stride;
    }
}

StereoFrame AudioSource::GainAt(const Transform* ears) const {
    const float gain = outputAudioMixerGroup ? volume * outputAudioMixerGroup->Gain() : volume;
    if (spatialBlend == 0) return {gain, gain};

    const Vector3 offset = GetTransform()->Position() - (ears ? ears->Position() : Vector3(0));
    const float distance = glm::length(offset);
    // With distances 1 and 500, 4 metres gives 1 / 4, and beyond 500 it stays at 0.002. The
    // minimum wins if it exceeds the maximum, and 0 / 0 becomes 0.
    const float falloff = Within(minDistance / std::max(std::min(distance, maxDistance), minDistance), 1);
    const float pan = WidestPan * glm::dot(offset, ears ? ears->Right() : RightAxis) / std::max(distance, PanDistance);
    // The squares of the two roots add up to 2 at every pan, which keeps the power even from side
    // to side. Fully right, pan 0.8 gives the roots of 0.2 and 1.8, about 0.45 and 1.34.
    const auto side = [&](float share) { return gain * Lerp(1, falloff * std::sqrt(Within(share, 2)), spatialBlend); };
    return {side(1 - pan), side(1 + pan)};
}

}  // namespace Engine
