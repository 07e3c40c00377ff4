/*
 * Runs two independent timers on scaled time, one for the light's flicker and one for the bursts.
 * Start records the light's authored values, and Flicker offsets from those. Burst plays the
 * particles and the sound, then draws a new random wait. The effect and its audio source must be
 * assigned, while the light may be missing.
 */
#include "game/gaze/props/bonfire_controller.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/core/audio/audio_manager.h"

namespace Corvalen::ModelController {

using namespace Engine;

void BonfireController::Describe(Fields& fields) {
    fields("burstEffect", burstEffect);
    fields("burstAudioSource", burstAudioSource);
    fields("baseBurstDuration", baseBurstDuration);
    fields("burstRandomRange", burstRandomRange);
    fields("bonfireLight", bonfireLight);
    fields("baseLightDuration", baseLightDuration);
    fields("lightIntensityRandomRange", lightIntensityRandomRange);
    fields("lightCookieSizeRandomRange", lightCookieSizeRandomRange);
}

void BonfireController::Start() {
    // Without this the wait would be 0 and the first Update would burst at once.
    nextBurstDurationTime = GetNextDurationTime();
    if (!bonfireLight) return;
    // Swings are added to these stored values, not to the current ones, so the light cannot drift.
    baseIntensity = bonfireLight->Intensity();
    baseCookieSize = bonfireLight->CookieSize();
}

void BonfireController::Update() {
    currentBurstTime += Time::DeltaTime();
    currentBrightnessTime += Time::DeltaTime();
    // Flicker relies on this check and does not test the light itself.
    if (bonfireLight && currentBrightnessTime >= baseLightDuration) Flicker();
    if (currentBurstTime >= nextBurstDurationTime) Burst();
}

void BonfireController::Flicker() {
    // One draw serves both values, so brightness and cookie size rise and fall together. With the
    // default ranges a swing of 0.5 adds 0.025 and 0.15.
    const float swing = Random::Range(-1.0f, 1.0f);
    bonfireLight->SetIntensity(baseIntensity + swing * lightIntensityRandomRange);
    bonfireLight->SetCookieSize(baseCookieSize + swing * lightCookieSizeRandomRange);
    currentBrightnessTime = 0;
}

void BonfireController::Burst() {
    // Also undoes ForceBurst, which raises this timer to the limit so that the next Update gets
    // here.
    currentBurstTime = 0;
    nextBurstDurationTime = GetNextDurationTime();
    burstEffect->Play();
    // The sound comes from this object's position, not from that of the burst effect.
    EngineLibrary::AudioManager::Instance()->PlayAmbient(burstAudioSource, burstAudioSource->Clip(),
                                                         GetTransform()->Position(), {}, 0, 1, false);
}

float BonfireController::GetNextDurationTime() const {
    // Between 15 and 25 seconds with the defaults. Each call draws afresh, so the result does not
    // tell how long the pending wait is.
    return baseBurstDuration + Random::Range(0.0f, burstRandomRange);
}

Vector3 BonfireController::GetBurstPosition() const {
    return burstEffect->GetTransform()->LocalPosition();
}

Vector3 BonfireController::GetBurstAngles() const {
    return burstEffect->GetTransform()->LocalEulerAngles();
}

Vector3 BonfireController::GetBurstScale() const {
    return burstEffect->GetTransform()->LocalScale();
}

void BonfireController::SetBurstPosition(Vector3 position) {
    burstEffect->GetTransform()->SetLocalPosition(position);
}

void BonfireController::SetBurstAnglesAndScale(Vector3 angles, Vector3 scale) {
    burstEffect->GetTransform()->SetLocalEulerAngles(angles);
    burstEffect->GetTransform()->SetLocalScale(scale);
}

}  // namespace Corvalen::ModelController
