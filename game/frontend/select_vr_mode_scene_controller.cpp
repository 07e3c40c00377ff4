/*
 * Asks for the play mode in steps kept in `state`: Update starts the fade-in, waits until it is
 * over, opens the question and then has nothing more to do. The answers run StartVR or
 * StartNoneVR, which close the pop-up, store the mode and change to the title. `genericPopup`
 * first holds the preloaded pop-up and later the real one.
 */
#include "game/frontend/select_vr_mode_scene_controller.h"

#include "engine/ui/image.h"
#include "game/core/coroutine_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/menus/generic_pop_up.h"

namespace Corvalen {

using namespace Engine;
using namespace Common;
using namespace Frontend;

void SelectVRModeSceneController::Start() {
    // One made out of sight loads everything that the real one will need.
    genericPopup = GenericPopUp::CreateOnly(GetTransform());
    if (!genericPopup) return;
    genericPopup->GetTransform()->SetPosition({0, -10000, 0});
    genericPopup->OutAreaImage()->SetEnabled(false);
}

void SelectVRModeSceneController::Update() {
    if (state == SceneState::None) {
        StartCoroutine(FadeManager::Instance()->FadeIn(0.5f));
        state = SceneState::Start;
    } else if (state == SceneState::Start && !FadeManager::Instance()->IsEnableFade()) {
        // The change to Selecting right after this keeps Update from opening another pop-up in the
        // next frame.
        OpenPopup();
        state = SceneState::Selecting;
    }
}

void SelectVRModeSceneController::OpenPopup() {
    genericPopup = GenericPopUp::Create(
        GetTransform(), GenericPopUp::OutAreaEventType::None, [this] { StartCoroutine(StartVR()); },
        [this] { StartCoroutine(StartNoneVR()); });
    // Without the question the title opens in the view that needs no headset.
    if (!genericPopup) return void(StartCoroutine(StartNoneVR()));
    genericPopup->OutAreaImage()->SetEnabled(false);
    genericPopup->SetTextID({}, "UI0_9004", "UI0_0621", "UI0_0622");
    genericPopup->SetButtonColorAnimEnable(true);
}

Routine SelectVRModeSceneController::ClosePopup() {
    // There is nothing to close when StartNoneVR runs because OpenPopup could not create the
    // pop-up.
    if (genericPopup) co_await genericPopup->PlayCloseAnimationCoroutine();
    genericPopup = nullptr;
}

Routine SelectVRModeSceneController::StartVR() {
    co_await ClosePopup();
    co_await WaitForSeconds(1);
    // The headset is looked for only after the pop-up has closed and a second has passed. Without
    // one, no mode is stored and the question opens again, while `state` stays at Selecting.
    if (!XRManager::IsConnectedHMDDevice()) co_return OpenPopup();
    SetVRMode(true);
    XRManager::Instance().SetIsFirstRecenter(false);
    ChangeSceneToTitle();
}

Routine SelectVRModeSceneController::StartNoneVR() {
    co_await ClosePopup();
    SetVRMode(false);
    ChangeSceneToTitle();
}

void SelectVRModeSceneController::SetVRMode(bool vrMode) {
    Options().SetPlayMode(vrMode ? OptionTypes::PlayModeType::VR : OptionTypes::PlayModeType::NotVR);
}

void SelectVRModeSceneController::ChangeSceneToTitle() {
    state = SceneState::Exit;
    // Started on the manager and not on this component, so the fade does not depend on this
    // component while the scene changes.
    CoroutineManager::Instance()->StartCoroutine(FadeManager::Instance()->FadeOut(0));
    GameSceneManager::Instance()->ChangeScene(GameSceneType::TITLE, GameSceneManager::SceneFadeInType::Black, 1);
}

}  // namespace Corvalen
