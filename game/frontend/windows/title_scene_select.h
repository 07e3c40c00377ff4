/*
 * Four buttons feed one private method, each with its own scene type and the matching flag for
 * whether that scene was reached. The flags start as false, so until something sets them all four
 * scenes are passed on as not reached.
 */
#pragma once

#include "game/core/game_define.h"
#include "game/frontend/title_window_base.h"

namespace Corvalen {

/// Offers the times of day that earlier visits have reached.
class TitleSceneSelect : public TitleWindowBase {
public:
    void Describe(Engine::Fields& fields) override;

    void PushReturnButton();
    void PushNoonButton() { PushScene(GameDefine::SceneType::Noon, isNoonPlay); }
    void PushEveningButton() { PushScene(GameDefine::SceneType::Evening, isEveningPlay); }
    void PushNightButton() { PushScene(GameDefine::SceneType::Night, isNightPlay); }
    // The morning button leads to the `Ending` scene type, unlike the other three, whose scene
    // types carry the button's own name.
    void PushMorningButton() { PushScene(GameDefine::SceneType::Ending, isMorningPlay); }
    /// Fades out and leads into play; in the viewer play mode, through the guidance.
    void DecisionScene(GameDefine::SceneType scene);

private:
    void OnEnable() override;
    void OnChangeCurrentButton(ButtonRef prevButton, ButtonRef nextButton) override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;
    Engine::Routine EnterPlay();
    void PushScene(GameDefine::SceneType scene, bool isReached);

    Engine::Ref<TitleWindowBase> vrGuidanceWindow;
    Engine::Ref<TitleWindowBase> menuWindow;
    Engine::Ref<TitleWindowBase> nextWindow;
    ButtonRef noonButton;
    ButtonRef eveningButton;
    ButtonRef nightButton;
    ButtonRef morningButton;
    float fadeOutTime = 1;
    float bgmFadeOutTime = 1.5f;
    float voiceFadeTime = 0.5f;
    // Read at the moment of the press, so a change made while the window is open counts from the
    // next press on.
    bool isNoonPlay = false;
    bool isEveningPlay = false;
    bool isNightPlay = false;
    bool isMorningPlay = false;
};

}  // namespace Corvalen
