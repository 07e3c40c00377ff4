/*
 * Moves the voice source to the mouth every frame and sets its volume by how directly the
 * character faces the player's camera. The angle is compared as a cosine, which picks one of three
 * levels.
 */
#include "game/gaze/characters/model_audio_controller.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ModelAudioController::Describe(Fields& fields) {
    fields("audioOutputTransform", audioOutputTransform);
}

void ModelAudioController::Awake() {
    audioSource = GetComponent<AudioSource>();
    // Looked up once; without a player at this point the source still follows the mouth, but its
    // volume is left alone.
    if (const auto player = Visit::ThePlayer()) cameraTransform = player->MainCameraRoot();
}

void ModelAudioController::Update() {
    Transform& transform = *GetTransform();
    transform.SetPosition(audioOutputTransform->Position());
    transform.SetRotation(audioOutputTransform->Rotation());
    if (!cameraTransform || !audioSource) return;

    // Measured from the mouth, as the object has just been moved there. The cosine is 1 in front
    // and -1 behind; directly beside the character it is 0, which gives `Level1` and 0.85.
    const float facing = glm::dot(Normalized(cameraTransform->Position() - transform.Position()), transform.Forward());
    const Attenuation level = facing <= CosLarge   ? Attenuation::Level2
                              : facing <= CosSmall ? Attenuation::Level1
                                                   : Attenuation::Level0;
    // Halving the gap each frame avoids a jump between levels: from 1 towards 0.7 it goes 0.85,
    // then 0.775.
    audioSource->SetVolume(Lerp(audioSource->Volume(), ToVolume[static_cast<int>(level)], 0.5f));
}

}  // namespace Corvalen::ModelController
