/*
 * Works on a copy of the play mode: Initialize reads it from the options, PlayModeChange steps it
 * together with the icon, and End writes it back.
 */
#include "game/frontend/windows/play_mode_change_controller.h"

#include "engine/assets/fields.h"
#include "game/core/save/save_manager.h"
#include "game/frontend/options/option_top_icon.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void PlayModeChangeController::Describe(Fields& fields) {
    fields("playModeIcon", playModeIcon);
    fields.Operation("PlayModeChange", this, &PlayModeChangeController::PlayModeChange);
}

void PlayModeChangeController::Initialize() {
    canChange = IsCardboard();
    playMode = Options().PlayMode();
    playModeIcon->Initialize();
}

void PlayModeChangeController::PlayModeChange() {
    using enum OptionTypes::PlayModeType;
    if (!canChange) return;
    PlayDecisionSound();
    switch (playMode) {
        case VR: playMode = Gyro; break;
        case Gyro: playMode = Swipe; break;
        case Swipe: playMode = VR; break;
        // NotVR is outside the cycle and stays as it is.
        case NotVR: break;
    }
    playModeIcon->ChangeIcon(playMode);
}

void PlayModeChangeController::End() {
    // The exchange closes the switch first, so a second End without a new Initialize does nothing.
    // Three steps from VR lead back to VR, and nothing is saved.
    if (std::exchange(canChange, false) && playMode != Options().PlayMode()) {
        Options().SetPlayMode(playMode);
        EngineLibrary::SaveManager::Instance()->Save();
    }
}

}  // namespace Corvalen
