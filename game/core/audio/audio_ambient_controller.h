#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/audio/skybox_type_bit.h"

namespace Corvalen::EngineLibrary {

/// One named ambient sound.
struct AudioAmbinetParameter {
    /// Empty until the sound has started, and again once the pool has taken the source back.
    Engine::Ref<Engine::AudioSource> audioSource;
    SkyboxTypeBit skyboxTypeBit = SkyboxTypeBit::None;
    std::string keyName;  ///< Its name, and the key of its clip.
    float volume = 1;
    float fadeTime = 0;  ///< Of its next start.
    Engine::Vector3 position{};
    bool dontAutoPlay = false;  ///< `PlayAllAmbient` leaves it out.
    bool loop = false;
};

/// The ambient sounds of the playing scene, which go on across field changes while their time of day lasts.
/// A name without an entry is ignored, and nothing plays or stops while there is no audio manager.
class AudioAmbientController {
public:
    using Entry = std::shared_ptr<AudioAmbinetParameter>;

    /// Adds the entry, or updates the one of that name without disturbing its sound.
    Entry AddAmbient(const std::string& keyName, SkyboxTypeBit skyboxTypeBit, Engine::Vector3 position, float fadeTime,
                     float volume, bool loop, bool dontAutoPlay);
    /// Null when there is none.
    Entry GetAmbientParameter(std::string_view keyName) const;
    /// A paused sound counts as playing.
    bool IsPlayingAmbient(std::string_view keyName) const;

    /// Starts the entries that play by themselves. If nothing was playing, the group fades in over `fadeTime`.
    void PlayAllAmbient(float fadeTime, bool isSceneLoad);
    /// An entry that is playing only moves to its position and takes its loop flag.
    void PlayAmbient(const Entry& parameter);
    void PlayAmbient(const std::string& keyName, SkyboxTypeBit skyboxTypeBit, Engine::Vector3 position, float fadeTime,
                     float volume, bool loop);
    void PlayAmbient(std::string_view keyName, float fadeTime);

    /// Drops the entries that do not belong to that scene's time of day, always over half a second.
    void StopAmbient(int sceneNo, float fadeTime);
    /// Drops the entries that share no bit with `skyboxTypeBit`; `None` drops all.
    void StopAmbient(SkyboxTypeBit skyboxTypeBit, float fadeTime);
    /// Drops the entry.
    void StopAmbient(std::string_view keyName, float fadeTime);
    /// Fades the sound out and keeps the entry.
    void StopAmbient(const Entry& parameter, float fadeTime);
    /// Silences the whole group, and leaves it silent.
    void StopAllAmbient(float fadeTime, bool isClear);

    void ChangeAmbientSpatialBlend(std::string_view keyName, float value, float changeTime);

    /// Where the waves sound.
    Engine::Vector3 LakePosition() const { return lakePosition; }
    void SetLakePosition(Engine::Vector3 position) { lakePosition = position; }

    /// The owner's per-frame step; there is nothing to do in it.
    void Update() {}
    /// Releases the entries' clips, when the owner is destroyed.
    void Release();

private:
    std::vector<Entry> ambientList;
    Engine::Vector3 lakePosition{};
};

}  // namespace Corvalen::EngineLibrary
