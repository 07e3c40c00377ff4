#pragma once

#include "game/frontend/title_window_base.h"
#include "game/frontend/windows/title_call.h"

namespace Engine {
class Text;
}

namespace Corvalen {

class PlayModeChangeController;

/// The hub of the title: start, the sub-windows and the play-mode switch.
class TitleMenu : public TitleWindowBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// The menu stays open, and blocked, under the opening chat.
    void PushStartButton();
    void PushSceneSelctButton() { OpenSubWindow(sceneSelectWindow); }
    void PushOptionButton() { OpenSubWindow(optionWindow); }
    void PushCreditButton() { OpenSubWindow(creditWindow); }
    void PushInstructionButton() { OpenSubWindow(instructionWindow); }
    /// The button is hidden in this edition; the back key leads out.
    void PushExitButton() {}
    void ShowPopupExit();
    Engine::Routine CloseCursorCoroutine();
    /// The other way to start: with the opening chat as a field of the playing scene.
    Engine::Routine OPChatSceneChangeCoroutine();

    static std::string GetTitleCallVoiceID() { return TitleCall::GetTitleCallVoiceID(); }
    static std::string GetSubTitleCallVoiceID() { return TitleCall::GetSubTitleCallVoiceID(); }

    /// True until a sub-window has been opened.
    bool FromTop() const { return fromTop; }
    void SetFromTop(bool value) { fromTop = value; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnChangeCurrentButton(ButtonRef prevButton, ButtonRef nextButton) override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;
    Engine::Routine PlayTitleCallCoroutine();
    void OpenSubWindow(const Engine::Ref<TitleWindowBase>& window);

    Engine::Ref<TitleWindowBase> sceneSelectWindow;
    Engine::Ref<TitleWindowBase> optionWindow;
    Engine::Ref<TitleWindowBase> creditWindow;
    Engine::Ref<TitleWindowBase> instructionWindow;
    Engine::Ref<Engine::Button> creditButton;  ///< Has no effect.
    ButtonRef exitButton;
    ButtonRef instructionButton;
    ButtonRef optionButton;
    Engine::Ref<PlayModeChangeController> playModeChangeController;
    Engine::Ref<TitleWindowBase> nextWindow;
    float fadeInTimeFromTop = 0.2f;
    TitleWindowExpressionType fromTopExpression = TitleWindowExpressionType::Fade;
    Engine::Ref<GenericPopUp> exitPopup;
    // The 3D title's two openings, and the seconds before its title call.
    std::string titleLogoPopupAnimName = "Menu3D_TitleLogoPopup";
    std::string baseOpenAnimName = "Menu3D_Open";
    float delayTime = 0;
    // Shown only in the headset view, which has no title screen to carry them.
    Engine::Ref<Engine::Text> copyrightText;
    Engine::Ref<Engine::Text> versionText;
    float voiceFadeTime = 0.5f;
    float toOPFadeTime = 0.75f;
    float pcVerPlayModeIconPositionY = 365;  ///< Has no effect.
    bool isEnableInstructions = false;       ///< Has no effect.
    bool isOpenedInstructions = false;       ///< Has no effect.
    bool fromTop = true;
    bool isSkiped = false;
};

}  // namespace Corvalen
