#pragma once

#include "game/frontend/title_window_base.h"
#include "game/frontend/windows/title_call.h"

namespace Engine {
class Text;
}

namespace Corvalen {

class BirthdayEventWindow;
class TitleMenu;

/// The title screen: music, the title call, then a prompt. On a birthday it first gives way to the greeting.
class TitleTop : public TitleWindowBase {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayTitleCall() { StartCoroutine(PlayTitleCallCoroutine()); }
    static std::string GetTitleCallVoiceID() { return TitleCall::GetTitleCallVoiceID(); }
    static std::string GetSubTitleCallVoiceID() { return TitleCall::GetSubTitleCallVoiceID(); }

    /// The greeting has been shown, so this window opens after a fade even where the title starts with it.
    bool FromBirthdayEvent() const { return fromBirthdayEvent; }
    void SetFromBirthdayEvent(bool value) { fromBirthdayEvent = value; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;
    Engine::Routine PlayTitleCallCoroutine();
    Engine::Routine ClosePopupCoroutine();
    bool IsGreetingDue() const;
    void AdaptToWorldMode();
    void ShowPrompt();

    Engine::Ref<TitleMenu> nextWindow;
    Engine::Ref<BirthdayEventWindow> birthdayWindow;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> gameStartText;
    std::string titleBgmID;
    Engine::Ref<Engine::GameObject> safeArea;  ///< Hidden in the 3D title.
    bool canSkip = false;
    bool isSkip = false;  ///< The call has ended, or the player does not wait for it.
    Engine::Ref<GenericPopUp> popup;
    bool fromBirthdayEvent = false;
};

}  // namespace Corvalen
