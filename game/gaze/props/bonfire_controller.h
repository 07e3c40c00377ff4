#pragma once

#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Corvalen::ModelController {

/// Makes the fire's light flicker, and now and then sends up a burst of sparks with a crack.
class BonfireController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::ParticleSystem>& BurstEffect() const { return burstEffect; }
    /// The burst comes in the next frame.
    void ForceBurst() { currentBurstTime = nextBurstDurationTime; }
    float GetNextDurationTime() const;

    // The burst effect's local pose.
    Engine::Vector3 GetBurstPosition() const;
    Engine::Vector3 GetBurstAngles() const;
    Engine::Vector3 GetBurstScale() const;
    void SetBurstPosition(Engine::Vector3 position);
    void SetBurstAnglesAndScale(Engine::Vector3 angles, Engine::Vector3 scale);

protected:
    void Start() override;
    void Update() override;

private:
    void Flicker();
    void Burst();

    Engine::Ref<Engine::ParticleSystem> burstEffect;
    Engine::Ref<Engine::AudioSource> burstAudioSource;
    float baseBurstDuration = 15;
    float burstRandomRange = 10;
    Engine::Ref<Engine::Light> bonfireLight;  ///< Optional.
    float baseLightDuration = 0.1f;
    float lightIntensityRandomRange = 0.05f;
    float lightCookieSizeRandomRange = 0.3f;

    float currentBurstTime = 0;
    float nextBurstDurationTime = 0;
    float baseIntensity = 0;
    float baseCookieSize = 0;
    float currentBrightnessTime = 0;
};

}  // namespace Corvalen::ModelController
