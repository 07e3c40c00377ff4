/*
 * Simulates particles in world space and rebuilds one mesh of quads from them. OnEnable or Play
 * starts a round; LateUpdate then advances the living particles, removes the expired ones and
 * emits new ones. BuildShape turns whatever is alive into vertices. Stopping only ends the
 * emission, so the simulation runs on until the last particle has expired.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/quality_settings.h"

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float PrewarmStep = 0.05f;

/// The value at `t` (0-1) of evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float t, T otherwise) {
    if (keys.empty()) return otherwise;
    // With three keys and t = 0.75 the position is 1.5, halfway between the second and third key.
    // At t = 1 the index is already the last one, hence the limit on its successor below.
    const float position = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], position - static_cast<float>(index));
}

/// A smooth swirl, about -1 to 1 on each axis.
Vector3 Swirl(Vector3 p) {
    // Each component depends only on the other two coordinates, so the field has no sources or
    // sinks where particles would gather.
    return {std::sin(p.y * 2.1f + std::sin(p.z * 1.7f) * 2), std::sin(p.z * 1.9f + std::sin(p.x * 2.3f) * 2),
            std::sin(p.y * 1.6f + std::sin(p.x * 1.3f) * 2 + 2)};
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("duration", duration);
    fields("maxParticles", maxParticles);
    fields("emissionRateOverTime", emissionRateOverTime);
    fields("burstCount", burstCount);
    fields("shapeRadius", shapeRadius);
    fields("shapeBox", shapeBox);
    fields("shapeAngle", shapeAngle);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("spin", spin);
    fields("startColors", startColors);
    fields("colorOverLifetime", colorOverLifetime);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("gravityModifier", gravityModifier);
    fields("velocityLimit", velocityLimit);
    fields("drag", drag);
    fields("noiseStrength", noiseStrength);
    fields("noiseFrequency", noiseFrequency);
    fields("noiseScrollSpeed", noiseScrollSpeed);
    fields("stretch", stretch);
    fields("tumble", tumble);
    fields("followsObject", followsObject);
    fields.Operation("Play", this, &ParticleSystem::Play);
    fields.Operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Awake() {
    if (!SharedMaterial()) SetMaterial(Assets::Load<Material>("Materials/Particle"));
    random = RandomGenerator(Random::Range(0, 1 << 30));
    // A negative limit would turn into a huge size in the cast. Room for the full count, at four
    // vertices and six indices each, avoids allocations while playing.
    const std::size_t most = std::max(maxParticles, 0);
    particles.reserve(most);
    mesh->EditVertices().reserve(most * 4);
    mesh->EditIndices().reserve(most * 6);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!playOnAwake) return;
    StartRound();
    // Runs through the longest lifetime in advance, so that the first picture shows a system
    // already under way; a lifetime of 1 takes about 20 steps.
    if (prewarm)
        for (float time = 0; time < lifetime.y; time += PrewarmStep) Simulate(PrewarmStep);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Without playOnAwake, the system stays idle when enabled again until Play is called.
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    // By hand, as a search of the children would allocate and a fire bursts while the player is idle.
    const auto play = [](const auto& self, const Transform& transform) -> void {
        // An object without a system is still searched below, whereas an inactive child is skipped
        // with all its descendants.
        if (const auto system = transform.GetComponent<ParticleSystem>()) system->StartRound();
        for (const Ref<Transform>& child : transform.Children())
            if (child->GetGameObject()->ActiveSelf()) self(self, *child);
    };
    play(play, *GetTransform());
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::StartRound() {
    // The burst is only noted here; the next Simulate emits it. The fraction in owedParticles
    // carries over from the last round.
    isEmitting = isBurstDue = true;
    roundTime = 0;
}

void ParticleSystem::LateUpdate() {
    if (IsPlaying()) Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    noiseOffset += noiseScrollSpeed * seconds;
    // Exponential decay makes drag independent of the frame rate: two half steps keep the same
    // share as one whole step. A drag of 2 over half a second keeps about 0.37.
    const float keptSpeed = std::exp(-drag * seconds);
    // While idle this is not updated, but then there are no particles to shift, and new ones are
    // emitted only after the loop.
    const Vector3 position = GetTransform()->Position(), moved = position - std::exchange(lastPosition, position);
    for (Particle& particle : particles) {
        if (followsObject) particle.position += moved;
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity.y -= Gravity * gravityModifier * seconds;
        if (noiseStrength != 0)
            particle.velocity += Swirl(particle.position * noiseFrequency + noiseOffset) * (noiseStrength * seconds);
        particle.velocity *= keptSpeed;
        // Caps the speed and keeps the direction: with a limit of 5, a speed of 8 becomes 5 and a
        // speed of 3 stays.
        if (velocityLimit > 0) particle.velocity = MoveTowards(Vector3(0), particle.velocity, velocityLimit);
        particle.position += particle.velocity * seconds;
    }
    // Comes before the emission so that the places freed count towards maxParticles in the same
    // step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float before = roundTime;
    roundTime += seconds;
    if (std::exchange(isBurstDue, false)) Emit(burstCount);

    // Without looping, time past the end emits nothing: from 0.9 with a step of 0.2 and a duration
    // of 1, only 0.1 counts.
    const float emitting = (loop ? roundTime : std::min(roundTime, duration)) - before;
    owedParticles += emitting * emissionRateOverTime * QualitySettings::Current().particleShare;
    // The fraction waits for later steps: at 10 a second and 60 frames a second, each frame adds a
    // sixth of a particle. Whole particles that find no room in Emit are dropped, not owed.
    const int due = static_cast<int>(owedParticles);
    owedParticles -= static_cast<float>(due);
    Emit(due);

    if (roundTime < duration) return;
    // Carries the overshoot into the next round, so 1.1 becomes 0.1 with a duration of 1. A
    // duration of zero must not reach fmod, which would give NaN.
    roundTime = duration > 0 ? std::fmod(roundTime, duration) : 0;
    isEmitting = isBurstDue = loop;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Transform& transform = *GetTransform();
    const float scale = std::abs(transform.LossyScale().x);
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        // One angle sets both the starting point on the disc and the direction of the tilt, so
        // particles fan outwards instead of crossing the axis.
        const float around = Pick({0, 2 * Pi});
        const Vector2 outwards(std::cos(around), std::sin(around));
        // The square root evens out the spread over the area, here and for the radius below;
        // without it particles would crowd the centre.
        const float tilt = shapeAngle * Deg2Rad * std::sqrt(random.Value());
        const Vector3 start =
            Vector3(outwards * shapeRadius * std::sqrt(random.Value()), 0) + PickInBox() * shapeBox / 2.0f;
        const Vector3 direction(outwards * std::sin(tilt), std::cos(tilt));
        const int colors = static_cast<int>(startColors.size());
        // Position and velocity are fixed in world space here, so later turns of the object do not
        // affect them. The starting angle is random only if there is spin; otherwise pictures stay
        // upright.
        particles.push_back({.position = transform.TransformPoint(start),
                             .velocity = transform.TransformDirection(direction) * (Pick(speed) * scale),
                             .color = colors > 0 ? startColors[random.Range(0, colors)] : Color::White,
                             .age = 0,
                             .lifetime = Pick(lifetime),
                             .size = Pick(size) * scale,
                             .angle = spin == Vector2(0) ? 0 : Pick({0, 360}),
                             .spin = Pick(spin)});
    }
}

Renderer::Shape ParticleSystem::BuildShape() {
    if (particles.empty()) return {};
    mesh->Clear();
    float largest = 0;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float side = particle.size * Sample(sizeOverLifetime, life, 1.0f);
        const float angle = particle.angle * Deg2Rad;
        const Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * side;
        // Squeezing one side by a cosine makes the flat picture seem to turn over; negative values
        // mirror it.
        const Vector2 up = Vector2(-right.y, right.x) * (tumble ? std::cos(angle * 1.7f) : 1);
        const Color32 color = Color32::From(particle.color * Sample(colorOverLifetime, life, Color::White));
        // All four corners share the particle's centre and carry their offset separately, along
        // with the stretched velocity in place of a normal.
        const auto corner = [&](Vector2 uv) {
            return Vertex{particle.position, particle.velocity * stretch, color, uv,
                          right * (uv.x - 0.5f) + up * (uv.y - 0.5f)};
        };
        mesh->AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
        largest = std::max(largest, side);
    }
    // The positions are bare centres, so the margin has to account for the pictures' width.
    return {.mesh = mesh.Get(), .margin = largest};
}

}  // namespace Engine
