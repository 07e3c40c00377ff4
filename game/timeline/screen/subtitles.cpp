/*
 * Decides from the player's options whether a clip's line appears and hands it to the subtitles
 * controller. The choice is made once, when the clip starts, so an option changed during the line
 * takes effect at the next start. Stopping the clip or the graph hides the text.
 */
#include "game/timeline/screen/subtitles.h"

#include "game/core/parameters/parameter_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/playing/subtitles_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

using Player::SubtitlesController;

void SubtitlesParameter::Describe(Fields& fields) {
    fields("textID", textID);
    fields("isBarrierFree", isBarrierFree);
    fields("isFront", isFront);
    fields("isStick", isStick);
    fields("offsetZ", offsetZ);
}

void SubtitlesBehaviour::Act(Playable&) {
    const Ref<SubtitlesController> subtitles = SubtitlesController::Instance();
    if (!subtitles || parameter->textID.empty()) return;
    // With subtitles on, only a barrier-free line needs a further option. With them off, that flag
    // is not consulted: the line must be the player's, and the player's voice must be off.
    const auto& options = ParameterManager::Instance().OptionParamter();
    // With subtitles off, a line of the player's that is not voiced would be lost altogether.
    const bool isShown = options.Subtitles() == ParameterManager::SubtitlesType::ON
                             ? !parameter->isBarrierFree || options.IsBarrierFreeSubtitlesON()
                             : subtitles->IsPlayer(parameter->textID) && !options.IsPlayerVoiceON();
    if (!isShown) return;
    const bool isStick = parameter->isStick || !EngineLibrary::XR::XRManager::Instance().IsVRMode();
    subtitles->ViewText(parameter->textID, parameter->isFront, isStick, parameter->offsetZ);
}

void SubtitlesBehaviour::OnClipStop(Playable& playable, const FrameData&) {
    OnGraphStop(playable);
}

void SubtitlesBehaviour::OnGraphStop(Playable&) {
    // The controller is looked up afresh, as there may be none when a graph stops.
    if (const Ref<SubtitlesController> subtitles = SubtitlesController::Instance()) subtitles->HideText();
}

}  // namespace Corvalen::TimelineAction
