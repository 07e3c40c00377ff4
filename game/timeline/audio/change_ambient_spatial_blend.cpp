/*
 * Passes a clip's ambient name, target blend and time to the ambient controller of the current
 * playing scene when the clip acts.
 */
#include "game/timeline/audio/change_ambient_spatial_blend.h"

#include "game/core/audio/audio_ambient_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void ChangeAmbientSpatialBlendBehaviour::Describe(Fields& fields) {
    fields("ambientName", ambientName);
    fields("toValue", toValue);
    fields("changeTime", changeTime);
}

void ChangeAmbientSpatialBlendBehaviour::Act(Playable&) {
    const auto scene = PlayingSceneController::Instance();
    // Without a playing scene, or with an empty name, the clip does nothing.
    if (scene && !ambientName.empty())
        scene->GetAudioAmbientController().ChangeAmbientSpatialBlend(ambientName, toValue, changeTime);
}

}  // namespace Corvalen::TimelineAction
