/*
 * Waits until the animator's integer equals the start value, then compares the ambient sound's
 * state with the list each frame. An entry that matches writes its own value to the same integer,
 * hides its objects and is then spent. Nothing happens without a playing scene.
 */
#include "game/gaze/props/change_animator_parameter_by_ambient.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/core/audio/audio_ambient_control_unit.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ChangeAnimatorParameterByAmbient::AmbientParameter::Describe(Fields& fields) {
    fields("actionState", actionState);
    fields("setParameterValue", setParameterValue);
    fields("withInActiveObject", withInActiveObject);
}

void ChangeAnimatorParameterByAmbient::Describe(Fields& fields) {
    fields("ambientUnit", ambientUnit);
    fields("targetAnimator", targetAnimator);
    fields("animatorKeyName", animatorKeyName);
    fields("startCheckParameterValue", startCheckParameterValue);
    fields("actionAmbientParameterList", actionAmbientParameterList);
}

void ChangeAnimatorParameterByAmbient::Update() {
    const auto scene = PlayingSceneController::Instance();
    if (!scene) return;
    // Stays true once reached, because the entries themselves move the integer off the start
    // value.
    isCheck = isCheck || targetAnimator->GetInteger(animatorKeyName) == startCheckParameterValue;
    if (!isCheck) return;

    const bool isPlaying = scene->GetAudioAmbientController().IsPlayingAmbient(ambientUnit->AudioSourceName());
    for (AmbientParameter& entry : actionAmbientParameterList) {
        // A Stop entry also matches a sound that has not begun yet.
        if (entry.IsProcessEnd() || (entry.ActionState() == AmbientParameter::AmbientState::Play) != isPlaying)
            continue;
        // When several entries match in one frame, the last in the list sets the final value.
        targetAnimator->SetInteger(animatorKeyName, entry.SetParameterValue());
        for (const auto& object : entry.WithInActiveObject()) object->SetActive(false);
        entry.SetIsProcessEnd(true);
    }
}

}  // namespace Corvalen::ModelController
