/*
 * The menu is built from a template kept for the whole run, then opens, takes a press and closes,
 * with coroutines running the two animations. Opening ends by lifting the input block and marking
 * the menu ready, and `TakePush` relies on those marks to let one press through. The button
 * methods do not close the menu themselves: they call an action set from outside, and closing is
 * left to it. The closing coroutine waits for the selected button's animation, plays its own and
 * destroys the object.
 */
#include "game/playing/pause/pause_menu_window.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/core/text/text_manager.h"
#include "game/gaze/reticle_pointer.h"
#include "game/playing/player/player_controller.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::AudioManager;
using GameMode = Parameter::GameSceneParameter::GameMode;

namespace {

struct LoadedMenu {
    AssetRef<Template> pauseMenuPrefab;
};

Parameter::GameSceneParameter& RunValues() {
    return ParameterManager::Instance().GetGameSceneParameter();
}

}  // namespace

void PauseMenuWindow::LoadResource() {
    AssetRef<Template>& source = RunWide<LoadedMenu>().pauseMenuPrefab;
    // The run-wide slot is filled on first use. If loading gives nothing, the next call tries
    // again.
    if (!source) source = Common::ResourceManager::Instance()->LoadResource<Template>(PauseMenuPrefabPath);
}

// Leaves the opening animation and the mode label to the caller.
Ref<PauseMenuWindow> PauseMenuWindow::CreateOnly(const Ref<Transform>& parentTransform) {
    LoadResource();
    const Ref<GameObject> object = Instantiate(RunWide<LoadedMenu>().pauseMenuPrefab, parentTransform);
    return object ? object->GetComponent<PauseMenuWindow>() : nullptr;
}

Ref<PauseMenuWindow> PauseMenuWindow::Create(const Ref<Transform>& parentTransform) {
    const Ref<PauseMenuWindow> menu = CreateOnly(parentTransform);
    if (!menu) return {};

    menu->PlayOpenAnimation();
    menu->SetIsPauseMenuWindow(true);
    if (ParameterManager::Instance().GetLanguage() == ParameterManager::LanguageType::FrFr)
        menu->gameModeText->SetFontSize(menu->frFrFontSize);
    // The label names the mode in force now, not the one a press would switch to. Any mode other
    // than View shows the normal text.
    const bool isView = RunValues().CurrentGameMode() == GameMode::View;
    menu->gameModeText->SetText(Common::TextManager::Instance().GetText(isView ? ViewModeTextID : NormalModeTextID));
    // Gives the closing coroutine a button to wait for even if none is pressed. Without a current
    // button the index stays as it was.
    if (menu->CurrentButton()) menu->selectIndex = menu->CurrentButton()->Index();
    return menu;
}

void PauseMenuWindow::Describe(Fields& fields) {
    ListSelectWindow::Describe(fields);
    fields("uiCampEndButton", uiCampEndButton);
    fields("uiCloseButton", uiCloseButton);
    fields("uiModeChangeButton", uiModeChangeButton);
    fields("gameModeText", gameModeText);
    fields("animator", animator);
    fields("frFrFontSize", frFrFontSize);
    fields.Operation("PushCampEndButton", this, &PauseMenuWindow::PushCampEndButton);
    fields.Operation("PushCloseButton", this, &PauseMenuWindow::PushCloseButton);
    fields.Operation("PushModeChangeButton", this, &PauseMenuWindow::PushModeChangeButton);
}

void PauseMenuWindow::Update() {
    const auto player = Player::PlayerController::Instance();
    // List handling pauses while the reticle's closing animation plays; without a player it goes
    // on.
    if (player && player->GetReticlePointer()->IsPlayingReticleCloseAnimation()) return;
    ListSelectWindow::Update();
}

void PauseMenuWindow::PlayOpenAnimation() {
    StartCoroutine(PlayOpenAnimationCoroutine());
}

Routine PauseMenuWindow::PlayOpenAnimationCoroutine() {
    AudioManager::Instance()->PlaySE(BaseProjectDefine::UIPopupSEPath);
    // The marks below are set after the animation, since `TakePush` refuses presses until the menu
    // counts as initialized.
    co_await PlayToEnd(animator, PauseMenuOpenAnimName);
    isOpenFinished = true;
    SetIsPushed(false);
    SetIsInitialized(true);
    SetInputBlockObjectEnable(false);
}

void PauseMenuWindow::Destroy() {
    StartCoroutine(PlayCloseAnimationCoroutine());
}

Routine PauseMenuWindow::PlayCloseAnimationCoroutine() {
    // Input is blocked first because the menu lives on through the waits below.
    SetInputBlockObjectEnable(true);
    // `selectIndex` may lie outside the list, for example 0 with no buttons. The lambda holds its
    // own reference to the button and stops waiting once that is gone.
    if (selectIndex >= 0 && selectIndex < std::ssize(buttonList))
        co_await WaitWhile([button = buttonList[selectIndex]] { return button && button->IsPushedAnimPlaying(); });
    co_await PlayToEnd(animator, PauseMenuCloseAnimName);
    // Qualified because the member `Destroy` hides the engine's function of that name.
    Engine::Destroy(GetGameObject());
}

bool PauseMenuWindow::TakePush(const ButtonRef& button, const char* sound) {
    // `IsPushed` stays set after a press; in this class only the end of the opening animation
    // clears it.
    if (!IsInitialized() || IsPushed()) return false;
    SetIsPushed(true);
    // Makes the closing coroutine wait for this button's animation.
    selectIndex = button->Index();
    AudioManager::Instance()->PlaySE(sound);
    return true;
}

void PauseMenuWindow::PushCampEndButton() {
    // `TakePush` comes first, so the press is spent and its sound plays even when no action is
    // set.
    if (TakePush(uiCampEndButton, BaseProjectDefine::UIDecisionSEPath) && onOKAction) onOKAction();
}

void PauseMenuWindow::PushCloseButton() {
    if (TakePush(uiCloseButton, BaseProjectDefine::UICancelSEPath) && onCancelAction) onCancelAction();
}

void PauseMenuWindow::PushModeChangeButton() {
    if (!TakePush(uiModeChangeButton, BaseProjectDefine::UIDecisionSEPath)) return;
    // View turns to Normal, and any other mode to View. The new mode is stored before the action
    // runs, so the action already sees it.
    RunValues().SetCurrentGameMode(RunValues().CurrentGameMode() == GameMode::View ? GameMode::Normal : GameMode::View);
    if (onCancelAction) onCancelAction();
}

}  // namespace Corvalen
