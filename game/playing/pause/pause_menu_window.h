#pragma once

#include <functional>

#include "game/menus/list_select_window.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Corvalen {

/// The pause menu. It takes one press, and only once it has finished opening.
class PauseMenuWindow : public Common::ListSelectWindow {
public:
    static constexpr char PauseMenuPrefabPath[] = "Prefabs/UI/PauseMenuWindow";
    static constexpr char PauseMenuOpenAnimName[] = "GenericPopup_Open";
    static constexpr char PauseMenuCloseAnimName[] = "GenericPopup_Close";
    static constexpr char NormalModeTextID[] = "UI0_1407";
    static constexpr char ViewModeTextID[] = "UI0_1406";

    /// Makes the menu and starts opening it. Empty when its template is missing.
    static Engine::Ref<PauseMenuWindow> Create(const Engine::Ref<Engine::Transform>& parentTransform);
    static Engine::Ref<PauseMenuWindow> CreateOnly(const Engine::Ref<Engine::Transform>& parentTransform);
    /// The template stays loaded for the run.
    static void LoadResource();

    void Describe(Engine::Fields& fields) override;

    const ButtonRef& UICampEndButton() const { return uiCampEndButton; }
    const ButtonRef& UICloseButton() const { return uiCloseButton; }
    const ButtonRef& UIModeChangeButton() const { return uiModeChangeButton; }
    bool IsOpenFinished() const { return isOpenFinished; }
    /// What ending the visit does.
    void SetOnOKAction(std::function<void()> action) { onOKAction = std::move(action); }
    /// What closing the menu does.
    void SetOnCancelAction(std::function<void()> action) { onCancelAction = std::move(action); }

    void PlayOpenAnimation();
    Engine::Routine PlayOpenAnimationCoroutine();
    /// Ends by destroying the menu. It may run on another host, and ends early if the menu goes first.
    Engine::Routine PlayCloseAnimationCoroutine();
    /// Starts closing, without waiting.
    void Destroy();

    void PushCampEndButton();
    void PushCloseButton();
    /// Switches between the normal and the view game mode, and closes.
    void PushModeChangeButton();

protected:
    void Update() override;

private:
    /// Takes the menu's one press; false when it cannot be pressed now.
    bool TakePush(const ButtonRef& button, const char* sound);

    ButtonRef uiCampEndButton;
    ButtonRef uiCloseButton;
    ButtonRef uiModeChangeButton;
    Engine::Ref<Engine::Text> gameModeText;
    Engine::Ref<Engine::Animator> animator;
    float frFrFontSize = 36;

    bool isOpenFinished = false;
    std::function<void()> onCancelAction;
    std::function<void()> onOKAction;
    int selectIndex = 0;
};

}  // namespace Corvalen
