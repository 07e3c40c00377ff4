/*
 * Watches one ambient sound by name and overrides its spatial blend while the player's animator is
 * in the configured state. The original blend is remembered when the sound is first seen and
 * written back when the state ends.
 */
#include "game/gaze/props/radio_audio_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/gaze/visit.h"
#include "game/playing/player/player_model_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

void RadioAudioController::Describe(Fields& fields) {
    fields("targetAudioSourceName", targetAudioSourceName);
    fields("cameraModePlayerStateName", cameraModePlayerStateName);
}

void RadioAudioController::Update() {
    const auto scene = PlayingSceneController::Instance();
    if (!scene) return;
    auto& ambient = scene->GetAudioAmbientController();
    if (!ambient.IsPlayingAmbient(targetAudioSourceName)) {
        // Forgotten here so that the next playback has its blend read anew.
        currentAmbientParam = nullptr;
        return;
    }
    const auto playing = ambient.GetAmbientParameter(targetAudioSourceName);
    if (!playing->audioSource || !playing->audioSource->Clip()) return;
    if (currentAmbientParam != playing) {
        currentAmbientParam = playing;
        // Read only on a change of sound, before the line below can overwrite it; read later, it
        // could pick up the 0 written for the pose.
        defaultSpatialBlend = playing->audioSource->SpatialBlend();
    }
    currentAmbientParam->audioSource->SetSpatialBlend(IsPlayerInPose() ? 0 : defaultSpatialBlend);
}

bool RadioAudioController::IsPlayerInPose() const {
    // A missing body or animator counts as not being in the pose.
    const auto body = Visit::ThePlayer()->GetPlayerModelController();
    return body && body->GetAnimator() && body->GetAnimator()->CurrentState(0).IsName(cameraModePlayerStateName);
}

}  // namespace Corvalen::ModelController
