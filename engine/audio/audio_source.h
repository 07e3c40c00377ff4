#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

class Voice;

/// Plays one clip at a time, whatever the time scale. It stops when it is disabled, and cannot play while it is.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Declares the operations `Play` and `Stop`.
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const AssetRef<AudioClip>& Clip() const { return clip; }
    /// Another clip than the present one stops the source.
    void SetClip(AssetRef<AudioClip> newClip);
    /// Linear, 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    /// The speed of playing, 0 to 3.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    void SetLoop(bool isLooping) { loop = isLooping; }
    /// At 0 the sound is the same everywhere; at 1 it has the distance and direction of its object.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float blend);

    /// Starts from the beginning, also when playing or paused, unless `SetTime` has just chosen a place.
    /// Without a clip it does nothing.
    void Play();
    void Stop();
    void Pause();
    /// Does nothing unless paused.
    void UnPause();
    /// True from `Play` on; false while paused and after the end.
    bool IsPlaying() const;

    /// Seconds into the clip. It holds while paused, and is 0 after a stop and after the end.
    float Time() const;
    /// Kept within the clip.
    void SetTime(float seconds);

    /// The clip's samples that lead up to the present time, at the output rate and times the source's volume, before
    /// distance and mixer. Zeros unless playing. Channel 0 is left; a mono clip reads the same on every channel.
    void GetOutputData(std::span<float> samples, int channel);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    void StartVoice(double seconds);
    void EndVoice();
    StereoFrame GainAt(const Transform* ears) const;

    AssetRef<AudioClip> clip;
    AssetRef<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;  ///< Plays whenever it is enabled.
    float spatialBlend = 0;
    float minDistance = 1;    ///< Metres. Beyond it the level halves as the distance doubles...
    float maxDistance = 500;  ///< ...up to here.

    std::shared_ptr<Voice> voice;  ///< Empty while stopped or paused.
    std::unique_ptr<SoundReader> readBack;
    double heldTime = 0;  ///< The time while there is no voice.
    bool isPaused = false;
    bool isTimeChosen = false;
    bool isVoiceOnDesk = false;
};

}  // namespace Engine
