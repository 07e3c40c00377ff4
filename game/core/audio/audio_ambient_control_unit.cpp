/*
 * Registers a field's ambient sounds with the playing scene's AudioAmbientController and adjusts
 * their spatial blend. The two audio units act once, in Awake, where they add entries but start no
 * sound; that is left to the controller's PlayAllAmbient and PlayAmbient.
 * SceneAmbientSpatialControl instead polls in Update, and each watch in its list applies or undoes
 * its blend as its key starts or stops.
 */
#include "game/core/audio/audio_ambient_control_unit.h"

#include "engine/assets/fields.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/playing/playing_scene_controller.h"

using namespace Engine;

namespace Corvalen::EngineLibrary {
namespace {

constexpr int TrackingCheckSceneNo = 1;

/// Null outside the playing scene.
AudioAmbientController* FindAmbientController() {
    const auto scene = PlayingSceneController::Instance();
    return scene ? &scene->GetAudioAmbientController() : nullptr;
}

}  // namespace

void AudioAmbientControlUnit::Describe(Fields& fields) {
    fields("audioSourceName", audioSourceName);
    fields("fadeTime", fadeTime);
    fields("volume", volume);
    fields("typeBit", typeBit);
    fields("dontAutoPlay", dontAutoPlay);
    fields("isLoop", isLoop);
}

void AudioAmbientControlUnit::Awake() {
    if (AudioAmbientController* controller = FindAmbientController()) {
        controller->AddAmbient(audioSourceName, typeBit, GetTransform()->Position(), fadeTime, volume, isLoop,
                               dontAutoPlay);
    }
}

void LakeAudioControlUnit::Describe(Fields& fields) {
    fields("audioSourceName0", audioSourceName0);
    fields("audioSourceName1", audioSourceName1);
    fields("fadeTime", fadeTime);
    fields("volume", volume);
    fields("typeBit", typeBit);
    fields("firstPlayIndex", firstPlayIndex);
    fields("dontAutoPlay", dontAutoPlay);
}

void LakeAudioControlUnit::Awake() {
    AudioAmbientController* controller = FindAmbientController();
    if (!controller) return;
    const auto& visit = ParameterManager::Instance().GetGameSceneParameter();
    const bool isFirstField =
        visit.CurrentSceneNo() == visit.StartSceneNo() || visit.CurrentSceneNo() <= TrackingCheckSceneNo;
    // The stop goes to AudioManager and not to the controller, whose own StopAllAmbient can clear
    // entries that other units have already added.
    if (isFirstField) AudioManager::Instance()->StopAllAmbient(0, true);

    const Vector3 position = GetTransform()->Position();
    // The last argument is dontAutoPlay. With firstPlayIndex 0 it is true here and false below, so
    // PlayAllAmbient starts only the second sound; with 1 it is the other way round. If the unit's
    // own dontAutoPlay is set, neither starts by itself.
    controller->AddAmbient(audioSourceName0, typeBit, position, fadeTime, volume, true,
                           firstPlayIndex == 0 || dontAutoPlay);
    controller->AddAmbient(audioSourceName1, typeBit, position, fadeTime, volume, true,
                           firstPlayIndex != 0 || dontAutoPlay);
    controller->SetLakePosition(position);
}

void SceneAmbientSpatialControl::WatchAmbientInformation::Describe(Fields& fields) {
    fields("targetAmbientKey", targetAmbientKey);
    fields("spatialBlend", spatialBlend);
}

// A null currentAmbientParameter means that no override is in force. The old blend is therefore
// saved once, when the sound is first seen playing, and a later call cannot overwrite it with the
// imposed one.
void SceneAmbientSpatialControl::WatchAmbientInformation::Follow(const AudioAmbientController& controller) {
    const bool isPlaying = controller.IsPlayingAmbient(targetAmbientKey);
    if (isPlaying && !currentAmbientParameter) {
        currentAmbientParameter = controller.GetAmbientParameter(targetAmbientKey);
        defaultSpatialBlend = currentAmbientParameter->audioSource->SpatialBlend();
        currentAmbientParameter->audioSource->SetSpatialBlend(spatialBlend);
    } else if (!isPlaying && currentAmbientParameter) {
        // The shared pointer keeps the entry alive after the controller drops it, but its source
        // may have gone back to the pool and been emptied.
        if (const auto& source = currentAmbientParameter->audioSource) source->SetSpatialBlend(defaultSpatialBlend);
        currentAmbientParameter.reset();
    }
}

void SceneAmbientSpatialControl::Describe(Fields& fields) {
    fields("watchAmbientList", watchAmbientList);
}

void SceneAmbientSpatialControl::Update() {
    const AudioAmbientController* controller = FindAmbientController();
    if (!controller) return;
    for (WatchAmbientInformation& watch : watchAmbientList) watch.Follow(*controller);
}

}  // namespace Corvalen::EngineLibrary
