/*
 * Offers the scenes that can be started from the title and carries the choice into play. OnEnable
 * reads from the options which have been reached, colours the buttons and places the cursor. Both
 * ways out meet in StartChangeNextWindowCoroutine: a return shows the menu, while DecisionScene
 * sets the Fade flag, which leads on to EnterPlay. There the sound runs out before the current
 * scene number is set and play or the VR guidance follows.
 */
#include "game/frontend/windows/title_scene_select.h"

#include "engine/assets/fields.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

namespace {

// This changes the colour and no more; a press on a scene not yet reached is turned away by the
// isReached test in PushScene.
void ShowReached(const Ref<Common::UIButtonComponent>& button, bool isReached) {
    if (isReached) {
        button->ResetButtonColor();
    } else {
        button->SetNotSelectedButtonColor(false);
    }
}

}  // namespace

void TitleSceneSelect::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("vrGuidanceWindow", vrGuidanceWindow);
    fields("menuWindow", menuWindow);
    fields("noonButton", noonButton);
    fields("eveningButton", eveningButton);
    fields("nightButton", nightButton);
    fields("morningButton", morningButton);
    fields("fadeOutTime", fadeOutTime);
    fields("bgmFadeOutTime", bgmFadeOutTime);
    fields("voiceFadeTime", voiceFadeTime);
    fields.Operation("PushReturnButton", this, &TitleSceneSelect::PushReturnButton);
    fields.Operation("PushNoonButton", this, &TitleSceneSelect::PushNoonButton);
    fields.Operation("PushEveningButton", this, &TitleSceneSelect::PushEveningButton);
    fields.Operation("PushNightButton", this, &TitleSceneSelect::PushNightButton);
    fields.Operation("PushMorningButton", this, &TitleSceneSelect::PushMorningButton);
}

void TitleSceneSelect::OnEnable() {
    isNoonPlay = Options().IsNoonPlay();
    isEveningPlay = Options().IsEveningPlay();
    isNightPlay = Options().IsNightPlay();
    isMorningPlay = Options().IsMorningPlay();
    ShowReached(noonButton, isNoonPlay);
    ShowReached(eveningButton, isEveningPlay);
    ShowReached(nightButton, isNightPlay);
    ShowReached(morningButton, isMorningPlay);

    // Without noon the cursor goes to the return button, or to none if that is not shown. With
    // noon, a cursor still on the return button moves to noon, and one on another button stays.
    if (!isNoonPlay) {
        SetCurrentButton(IsShown(returnButton) ? returnButton : nullptr);
    } else if (CurrentButton() == returnButton) {
        SetCurrentButton(noonButton);
    }
    TitleWindowBase::OnEnable();
}

Routine TitleSceneSelect::StartOnEnableCoroutine() {
    co_await NextFrame();
}

void TitleSceneSelect::OnChangeCurrentButton(ButtonRef prevButton, ButtonRef nextButton) {
    // Up from the return button leads back to the button the cursor came from.
    if (nextButton == returnButton) returnButton->SetUpButton(prevButton);
}

void TitleSceneSelect::PushReturnButton() {
    if (!CanPush()) return;
    // Chosen before the closing starts, since the change routine shows whatever nextWindow holds.
    nextWindow = menuWindow;
    CloseForReturn(menuWindow);
}

void TitleSceneSelect::PushScene(GameDefine::SceneType scene, bool isReached) {
    if (isReached && CanPush()) DecisionScene(scene);
}

void TitleSceneSelect::DecisionScene(GameDefine::SceneType scene) {
    PlayDecisionSound();
    SetExpressionFlag(closeExpressionType, TitleWindowExpressionType::Fade);
    fadeInfo.SetBaseFadeOutTime(fadeOutTime);
    nextWindow = vrGuidanceWindow;
    // The start scene is stored at once; the current one follows in EnterPlay.
    RunValues().SetStartSceneNo(GameDefine::GetSceneNo(scene));
    AudioManager::Instance()->StopBGM(bgmFadeOutTime);
    AudioManager::Instance()->StopAllVoice(voiceFadeTime);
    ChangeNextWindow();
}

Routine TitleSceneSelect::StartChangeNextWindowCoroutine() {
    co_await NextFrame();
    // The flag also tells the two ways out apart, so a return reaches the menu only while
    // closeExpressionType does not contain Fade.
    if (HasFlag(closeExpressionType, TitleWindowExpressionType::Fade)) {
        co_await EnterPlay();
    } else {
        nextWindow->Show();
    }
}

Routine TitleSceneSelect::EnterPlay() {
    const auto playMode = Options().PlayMode();
    const auto audio = AudioManager::Instance();
    // DecisionScene gave music and voices their own fade times, so the one that sounds longer
    // decides how long this takes.
    co_await WaitWhile([&] { return audio->IsPlayingBGM() || audio->IsPlayingVoice(); });
    audio->PlayAudioMixer(AudioManager::AudioType::PlayerVoice, 0);
    audio->PlayAudioMixer(AudioManager::AudioType::Voice, 0);
    co_await NextFrame();

    // On Cardboard, VR and Gyro go through the tracking scene first, while Swipe goes straight to
    // the start scene. Evening chosen with Gyro gives Tracking as the current scene and evening as
    // the start scene.
    const bool needsTrackingCheck = IsCardboard() && playMode != OptionTypes::PlayModeType::Swipe;
    RunValues().SetCurrentSceneNo(needsTrackingCheck ? GameDefine::GetSceneNo(GameDefine::SceneType::Tracking)
                                                     : RunValues().StartSceneNo());
    // In VR the guidance window comes next, still held in nextWindow from DecisionScene; the other
    // modes request the playing scene directly.
    if (playMode == OptionTypes::PlayModeType::VR) {
        nextWindow->Show();
    } else {
        RequestPlayingScene();
    }
}

}  // namespace Corvalen
