/*
 * Moves a face's mouth to the loudness of its audio source. Update measures the loudness at
 * intervals and turns it into target weights for the mouth shapes; LateUpdate moves the present
 * weights toward those targets and writes them to the renderer. When the source falls silent,
 * Update closes the mouth and, outside of events, clears the other blend shapes too.
 */
#include "game/timeline/lip_sync_component.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::EngineLibrary::LipSync {

using namespace Engine;

void LipSyncComponent::Mouth::Describe(Fields& fields) {
    fields("Index", Index);
    fields("TriggerValue", TriggerValue);
    fields("shapeName", shapeName);
}

void LipSyncComponent::SyncBlendShapeParameter::Describe(Fields& fields) {
    fields("watchBlendShapeIndex", watchBlendShapeIndex);
    fields("watchBlendShapeValue", watchBlendShapeValue);
    fields("lipSyncBlendShapeIndex", lipSyncBlendShapeIndex);
    fields("watchShapeName", watchShapeName);
    fields("lipSyncShapeName", lipSyncShapeName);
}

void LipSyncComponent::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields("myRenderer", myRenderer);
    fields("isUseSingleBlendShape", isUseSingleBlendShape);
    fields("syncBlendShapeList", syncBlendShapeList);
    fields("mouth", mouth);
    fields("volumeBoost", volumeBoost);
    fields("updateDelay", updateDelay);
    fields("blendOpenSpeed", blendOpenSpeed);
    fields("blendCloseSpeed", blendCloseSpeed);
    fields("maxBlendRate", maxBlendRate);
    fields("openCurve", openCurve);
    fields("closeCurve", closeCurve);
    fields("isUseCurveWhenMaxClose", isUseCurveWhenMaxClose);
    fields("isDebugOutputVolume", isDebugOutputVolume);
}

void LipSyncComponent::Awake() {
    for (Mouth& shape : mouth) {
        shape.NowValue = shape.NextValue = 0;
        FindShape(shape.shapeName, shape.Index);
    }
    for (SyncBlendShapeParameter& expression : syncBlendShapeList) {
        FindShape(expression.watchShapeName, expression.watchBlendShapeIndex);
        FindShape(expression.lipSyncShapeName, expression.lipSyncBlendShapeIndex);
    }
}

bool LipSyncComponent::HasMesh() const {
    return myRenderer && myRenderer->SharedMesh();
}

// An empty name or a missing mesh leaves the index as it was, so a shape can also be given by
// index alone. A name that is not found leaves a negative index and an error in the log.
void LipSyncComponent::FindShape(const std::string& name, int& index) const {
    if (name.empty() || !HasMesh()) return;
    index = myRenderer->SharedMesh()->GetBlendShapeIndex(name);
    if (index < 0) LogError(fmt::format("{}: the face has no blend shape \"{}\"", GetGameObject()->Path(), name));
}

void LipSyncComponent::Update() {
    if (appQuit || !myRenderer) return;
    if (!audioSource || !audioSource->IsPlaying()) return UpdateSilence();
    // Loudness is sampled only once the delay has run out; in between, LateUpdate keeps moving
    // toward the last targets.
    delayTimer -= Time::DeltaTime();
    if (delayTimer > 0) return;
    delayTimer = updateDelay;
    SampleLoudness();
}

void LipSyncComponent::UpdateSilence() {
    const auto isInEvent = [] {
        const auto field = PlayingSceneController::CurrentField();
        return field && field->IsRunningEventAction();
    };
    // An event's expressions must outlast its lines, so the rest of the face waits for its end.
    if (isForceReset && !isInEvent()) {
        CloseMouth();
        for (int i = 0; HasMesh() && i < myRenderer->SharedMesh()->BlendShapeCount(); ++i)
            myRenderer->SetBlendShapeWeight(i, 0);
        // SampleLoudness sets this again, so the whole face is cleared once after each stretch of
        // speech and not in every silent frame.
        isForceReset = false;
    } else if (std::ranges::any_of(mouth, [](const Mouth& shape) { return shape.NowValue > 0; })) {
        CloseMouth();
    }
}

void LipSyncComponent::SampleLoudness() {
    audioSource->GetOutputData(waveData, 1);
    float sum = 0;
    for (const float sample : waveData) sum += sample * sample;
    // The loudness is the mean of the squared samples: a steady 0.5 gives 0.25, and a boost of 2
    // makes that 0.5.
    CalcNextBlendValue(sum / static_cast<float>(waveData.size()) * volumeBoost);
    isForceReset = true;
}

// Spreads the loudness over neighbouring shapes. With triggers 1, 2 and 4 and a maxBlendRate of
// 100, a loudness of 0.5 gives small 50, 1.5 gives small and medium 50 each, and 3 gives medium
// and large 50 each.
void LipSyncComponent::CalcNextBlendValue(float loudness) {
    using enum eMouthType;
    const float small = GetMouthTrigger(SMALL);
    const float medium = GetMouthTrigger(MEDIUM);
    const float large = GetMouthTrigger(LARGE);
    if (isUseSingleBlendShape) return SetMouthNextValue(LARGE, loudness <= large ? 0 : maxBlendRate);

    // This start value stands when the loudness is above the large trigger: the large shape alone,
    // fully open.
    Vector3 shares(0, 0, 1);
    if (loudness <= small)
        shares = {loudness / small, 0, 0};
    else if (loudness <= medium)
        shares = Lerp(Vector3(1, 0, 0), Vector3(0, 1, 0), InverseLerp(small, medium, loudness));
    else if (loudness <= large)
        shares = Lerp(Vector3(0, 1, 0), Vector3(0, 0, 1), InverseLerp(medium, large, loudness));
    for (const eMouthType type : {SMALL, MEDIUM, LARGE})
        SetMouthNextValue(type, shares[static_cast<int>(type)] * maxBlendRate);
}

void LipSyncComponent::SetMouthNextValue(eMouthType type, float next) {
    Mouth& shape = MouthOf(type);
    // Silence with a small trigger of 0 divides 0 by 0, and that NaN must not reach the weights.
    shape.NextValue = std::isnan(next) ? 0 : next;
    const float change = shape.NextValue - shape.NowValue;
    if (std::abs(change) < 0.0001f) return;
    // The curves are read at the change over 100: going from 20 to 70 reads openCurve at 0.5, and
    // from 70 to 20 reads closeCurve at -0.5. Closing fully without isUseCurveWhenMaxClose keeps
    // the last rate.
    if (change >= 0)
        shape.SpeedRate = openCurve.Evaluate(change / 100);
    else if (shape.NextValue > 0 || isUseCurveWhenMaxClose)
        shape.SpeedRate = closeCurve.Evaluate(change / 100);
}

void LipSyncComponent::LateUpdate() {
    if (appQuit || !HasMesh()) return;
    Mouth& large = MouthOf(eMouthType::LARGE);
    // The first expression whose watched shape has reached its value takes over: only its own lip
    // shape moves, driven by the large mouth's values.
    for (const SyncBlendShapeParameter& expression : syncBlendShapeList)
        if (myRenderer->GetBlendShapeWeight(expression.watchBlendShapeIndex) >= expression.watchBlendShapeValue)
            return MoveMouth(large, expression.lipSyncBlendShapeIndex);
    if (isUseSingleBlendShape) return MoveMouth(large, large.Index);
    for (Mouth& shape : mouth) MoveMouth(shape, shape.Index);
}

void LipSyncComponent::MoveMouth(Mouth& shape, int blendShapeIndex) {
    const float speed = shape.NowValue < shape.NextValue ? blendOpenSpeed : blendCloseSpeed;
    // MoveTowards stops at the target: from 0 to 50 with a speed of 10 and a rate of 0.5, each
    // call adds 5.
    shape.NowValue = MoveTowards(shape.NowValue, shape.NextValue, speed * shape.SpeedRate);
    myRenderer->SetBlendShapeWeight(blendShapeIndex, shape.NowValue);
}

void LipSyncComponent::OnDisable() {
    if (!appQuit && HasMesh()) CloseMouth();
}

// Shuts the mouth at once, without the curves. Targets are cleared along with present values, or
// LateUpdate would open it again. The caller must have checked that there is a renderer.
void LipSyncComponent::CloseMouth() {
    for (Mouth& shape : mouth) {
        shape.NowValue = shape.NextValue = 0;
        myRenderer->SetBlendShapeWeight(shape.Index, 0);
    }
}

}  // namespace Corvalen::EngineLibrary::LipSync
