#pragma once

#include <string>
#include <vector>

#include "game/core/audio/audio_ambient_controller.h"

/// The components through which a field sets up its ambient sound. They do nothing outside the playing scene.
namespace Corvalen::EngineLibrary {

/// Adds one ambient sound, at this object's place.
class AudioAmbientControlUnit : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& AudioSourceName() const { return audioSourceName; }

protected:
    void Awake() override;

private:
    std::string audioSourceName;
    float fadeTime = 0;
    float volume = 1;
    SkyboxTypeBit typeBit = SkyboxTypeBit::None;
    bool dontAutoPlay = false;
    bool isLoop = true;
};

/// Adds the two lake sounds and tells the waves where the lake is. One starts by itself; the other only by name.
class LakeAudioControlUnit : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    std::string audioSourceName0;
    std::string audioSourceName1;
    float fadeTime = 0;
    float volume = 1;
    SkyboxTypeBit typeBit = SkyboxTypeBit::None;
    int firstPlayIndex = 0;  ///< 0 starts `audioSourceName1`, and any other value `audioSourceName0`.
    bool dontAutoPlay = false;
};

/// Imposes a spatial blend on named ambient sounds while they play.
class SceneAmbientSpatialControl : public Engine::Component {
public:
    class WatchAmbientInformation {
    public:
        void Describe(Engine::Fields& fields);

        const std::string& TargetAmbientKey() const { return targetAmbientKey; }
        float SpatialBlend() const { return spatialBlend; }
        /// The blend before the override.
        float DefaultSpatialBlend() const { return defaultSpatialBlend; }
        /// The entry being overridden, or null.
        const AudioAmbientController::Entry& CurrentAmbientParameter() const { return currentAmbientParameter; }

        void Follow(const AudioAmbientController& controller);

    private:
        std::string targetAmbientKey;
        float spatialBlend = 1;
        float defaultSpatialBlend = 1;
        AudioAmbientController::Entry currentAmbientParameter;
    };

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    std::vector<WatchAmbientInformation> watchAmbientList;
};

}  // namespace Corvalen::EngineLibrary
