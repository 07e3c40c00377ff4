#pragma once

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Emits small pictures along its object's +z, which then move in world space (docs/rendering.md). Its material is
/// "Materials/Particle" by default.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Starts a new round here and in the active systems below; living particles stay.
    void Play();
    /// Ends the emission here and below.
    void Stop();
    /// True while it emits or has particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Particles a second.
    float EmissionRateOverTime() const { return emissionRateOverTime; }
    void SetEmissionRateOverTime(float rate) { emissionRateOverTime = rate; }
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float value) { gravityModifier = value; }
    /// Metres a second; 0 for no limit.
    float VelocityLimit() const { return velocityLimit; }
    void SetVelocityLimit(float value) { velocityLimit = value; }
    float NoiseStrength() const { return noiseStrength; }
    void SetNoiseStrength(float value) { noiseStrength = value; }
    float NoiseScrollSpeed() const { return noiseScrollSpeed; }
    void SetNoiseScrollSpeed(float value) { noiseScrollSpeed = value; }
    void SetNoiseFrequency(float value) { noiseFrequency = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
    };

    void LateUpdate() override;
    Shape BuildShape() override;
    void StartRound();
    void Simulate(float seconds);
    void AdvanceEmission(float seconds);
    void Emit(int count);
    float Pick(Vector2 range) { return random.Range(range.x, range.y); }
    Vector3 PickInBox() { return {Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})}; }

    bool playOnAwake = true;
    bool loop = true;
    bool prewarm = false;
    float duration = 1;
    int maxParticles = 200;
    float emissionRateOverTime = 10;
    int burstCount = 0;
    float shapeRadius = 0;
    Vector3 shapeBox{};
    float shapeAngle = 15;
    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{0.1f};
    Vector2 spin{};
    std::vector<Color> startColors;
    std::vector<Color> colorOverLifetime;
    std::vector<float> sizeOverLifetime;
    float gravityModifier = 0;
    float velocityLimit = 0;
    float drag = 0;
    float noiseStrength = 0;
    float noiseFrequency = 1;
    float noiseScrollSpeed = 0;
    float stretch = 0;
    bool tumble = false;
    bool followsObject = false;  ///< Living particles move along with the object.

    RandomGenerator random;
    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    float roundTime = 0;  ///< Negative during the start delay.
    float owedParticles = 0;
    float noiseOffset = 0;
    Vector3 lastPosition{};
    AssetRef<Mesh> mesh = MakeAsset<Mesh>();
};

}  // namespace Engine
