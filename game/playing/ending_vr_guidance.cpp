/*
 * Plays the closing step as one coroutine: it waits out a pause, locks pausing, may show a
 * guidance panel between two white fades, then unlocks pausing and asks for the title scene. The
 * panel part needs both a Cardboard target and the VR play mode; otherwise control goes straight
 * on to the title. What the title should open with travels through the game scene parameter.
 */
#include "game/playing/ending_vr_guidance.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"

namespace Corvalen {

using namespace Engine;
using Common::FadeManager;
using Common::GameSceneManager;
using EngineLibrary::XR::XRManager;

void EndingVRGuidance::Describe(Fields& fields) {
    fields("endingVRGuidancePrefab", endingVRGuidancePrefab);
    fields("fadeinTime", fadeinTime);
    fields("waitTime", waitTime);
    fields("fadeoutTime", fadeoutTime);
    fields("startTitleType", startTitleType);
}

Routine EndingVRGuidance::StartDecisionActionCoroutine() {
    const auto pause = EngineLibrary::PauseManager::Instance();
    // The menu can open during the wait before a decision, and the title cannot set itself up while time stands still.
    co_await WaitUntil([pause] { return !pause->IsPause() || pause->IsReturnToTitle(); });
    // The wait also ends on a return to the title, and stopping here keeps this routine from
    // requesting that scene as well.
    if (pause->IsReturnToTitle()) co_return;

    // Pausing stays locked through the fades and the wait, and both paths unlock it again before
    // the scene change.
    pause->SetPauseEnable(false);
    if (XRManager::Instance().TargetDevice() == XRManager::TargetXRDevice::Cardboard &&
        ParameterManager::Instance().GetPlayMode() == ParameterManager::PlayModeType::VR) {
        const auto guidance =
            Player::PlayerController::Instance()->UICanvasController()->CreateObject(endingVRGuidancePrefab);
        co_await FadeManager::Instance()->FadeIn(fadeinTime, BaseProjectDefine::WhiteColor);
        co_await WaitForSeconds(waitTime);
        co_await FadeManager::Instance()->FadeOut(fadeoutTime, BaseProjectDefine::WhiteColor);
        // Both fades are awaited, so the panel lasts until the second one has finished.
        Destroy(guidance);
    }
    pause->SetPauseEnable(true);
    ToTitle();
}

void EndingVRGuidance::ToTitle() {
    // The parameters are written before the scene change is requested, so they are in place when
    // the title starts.
    Parameter::GameSceneParameter& values = ParameterManager::Instance().GetGameSceneParameter();
    values.SetStartTitleType(startTitleType);
    values.SetIsPlayTitleLogoAnim(true);
    GameSceneManager::Instance()->ChangeScene(Common::GameSceneType::TITLE, GameSceneManager::SceneFadeInType::White,
                                              1);
}

}  // namespace Corvalen
