/*
 * A sine of the accumulated time drives a material value between 0 and 1, and a randomly picked
 * clip plays whenever that value crosses the middle. Waking starts the clip loads, whose callbacks
 * fill the list, while the material arrives separately through `SetWaveMaterial`. The clock does
 * not advance until both are there.
 */
#include "game/playing/field/wave_conroller.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/resource_manager.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::AudioManager;

namespace {

constexpr float ScrollSpeedPerRadian = 20;

void Release(const AssetRef<AudioClip>& clip) {
    if (const auto resources = Common::ResourceManager::Instance()) resources->ReleaseResource(clip);
}

}  // namespace

void WaveConroller::Describe(Fields& fields) {
    fields("defaultVolume", defaultVolume);
}

void WaveConroller::SetWaveMaterial(AssetRef<Material> material) {
    waveMaterial = std::move(material);
    // The speed is read once here, so a later change in the material goes unnoticed until it is
    // set again.
    if (waveMaterial) scrollSpeed = waveMaterial->GetFloat("_ScrollSpeed");
}

void WaveConroller::Awake() {
    currentVolume = defaultVolume;
    // A load may finish after the component is gone. The clip is then released at once, since
    // `OnDestroy` has already run.
    const auto keep = [self = Ref<WaveConroller>(this)](const AssetRef<AudioClip>& clip) {
        if (self)
            self->ambientClipList.push_back(clip);
        else
            Release(clip);
    };
    for (const char* key : AudioNames) AudioManager::Instance()->LoadAmbient(key, keep, false);
}

void WaveConroller::Update() {
    if (!waveMaterial || ambientClipList.size() < AudioNames.size()) return;

    time += Time::DeltaTime();
    // With a scroll speed of 20 the angle grows by one radian a second, so a full wave takes about
    // 6.28 seconds.
    const float value = (std::sin(time * scrollSpeed / ScrollSpeedPerRadian) + 1) / 2;
    waveMaterial->SetFloat("_TimeValue", value);
    // `preTimeValue` starts at 0, so with a positive speed the first frame, just above 0.5,
    // already counts as a crossing.
    if ((value >= 0.5f) != (preTimeValue >= 0.5f)) PlayWaveSound();
    preTimeValue = value;
}

void WaveConroller::PlayWaveSound() {
    const auto scene = PlayingSceneController::Instance();
    const Vector3 position = scene ? scene->GetAudioAmbientController().LakePosition() : Vector3();
    const AssetRef<AudioClip>& clip = ambientClipList[Random::Range(0, static_cast<int>(ambientClipList.size()))];
    AudioManager::Instance()->PlayAmbient(nullptr, clip, position, {}, 0, currentVolume, false);
    currentVolume = 1;
}

void WaveConroller::OnDestroy() {
    for (const auto& clip : ambientClipList) Release(clip);
    ambientClipList.clear();
}

}  // namespace Corvalen
