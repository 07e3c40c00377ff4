/*
 * Turns a character towards the main camera when a gaze starts and resets the look when it ends.
 * Initialize hands over the voice beforehand, using the audio source on the look controller's own
 * object.
 */
#include "game/gaze/decisions/look_at_action_component.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/gaze/characters/ik_look_at_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

void LookAtActionComponent::Describe(Fields& fields) {
    fields("ikLookAt", ikLookAt);
    fields("lookAtVoiceID", lookAtVoiceID);
}

void LookAtActionComponent::Initialize(Ref<GameObject>) {
    ikLookAt->SetLookAtVoice(ikLookAt->GetComponent<AudioSource>(), lookAtVoiceID);
}

void LookAtActionComponent::OnGazedAtAction(bool isGazed) {
    // Without a main camera, the start of a gaze leaves the look as it was.
    if (!isGazed)
        ikLookAt->ResetLook();
    else if (const auto camera = Camera::Main())
        ikLookAt->SetLookAtTarget(camera->GetTransform());
}

}  // namespace Corvalen::ModelController
