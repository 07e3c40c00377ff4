#pragma once

#include <functional>
#include <string>

#include "game/core/project_define.h"
#include "game/core/title_window_type.h"
#include "game/menus/list_select_window.h"

namespace Engine {
class Canvas;
}

namespace Common {
class UILabelComponent;
}

namespace Corvalen {

class GenericPopUp;
class TitleBackgroundSelector;
class TitleSceneController;

/// A window in the title's chain. It opens whenever it is enabled; to move on it closes itself and then activates the
/// next one.
class TitleWindowBase : public Common::ListSelectWindow {
public:
    using TitleWindowType = Corvalen::TitleWindowType;

    /// How a window opens or closes; a set of flags.
    enum class TitleWindowExpressionType { None = 0, Animation = 1, Fade = 2 };

    class WindowFadeInfo {
    public:
        void Describe(Engine::Fields& fields);

        float BaseFadeInTime() const { return baseFadeInTime; }
        void SetBaseFadeInTime(float value) { baseFadeInTime = value; }
        Engine::Color BaseFadeInColor() const { return baseFadeInColor; }
        float BaseFadeOutTime() const { return baseFadeOutTime; }
        void SetBaseFadeOutTime(float value) { baseFadeOutTime = value; }
        Engine::Color BaseFadeOutColor() const { return baseFadeOutColor; }

    private:
        float baseFadeInTime = 1;
        Engine::Color baseFadeInColor = BaseProjectDefine::WhiteColor;
        float baseFadeOutTime = 1;
        Engine::Color baseFadeOutColor = BaseProjectDefine::WhiteColor;
    };

    void Describe(Engine::Fields& fields) override;

    /// Starts closing; ignored while `IsPushed`.
    void ChangeNextWindow();

    /// Brings the window up, which starts its opening, or puts it away at once.
    virtual void Show() { GetGameObject()->SetActive(true); }
    virtual void Hide() { GetGameObject()->SetActive(false); }

    void SetLabelActive(bool enable);
    void SetReturnButtonActive(bool returnButtonEnable, bool pcReturnButtonEnable);

    TitleWindowType WindowType() const { return windowType; }
    const Engine::Ref<Engine::Canvas>& UICanvas() const { return uiCanvas; }
    const ButtonRef& PCReturnButton() const { return pcReturnButton; }
    const Engine::Ref<Common::UILabelComponent>& ReturnLabel() const { return returnLabel; }

    // Set when the title is built. The opening waits for the controller.
    const Engine::Ref<TitleSceneController>& TitleController() const { return titleController; }
    void SetTitleController(Engine::Ref<TitleSceneController> value) { titleController = std::move(value); }
    const Engine::Ref<Engine::Animator>& BaseAnimator() const { return baseAnimator; }
    void SetBaseAnimator(Engine::Ref<Engine::Animator> value) { baseAnimator = std::move(value); }
    const std::string& BaseOpenAnimName() const { return baseOpenAnimName; }
    const std::string& BaseDefaultAnimName() const { return baseDefaultAnimName; }
    const std::string& BaseCloseAnimName() const { return baseCloseAnimName; }
    void SetBaseOpenAnimName(std::string value) { baseOpenAnimName = std::move(value); }
    void SetBaseDefaultAnimName(std::string value) { baseDefaultAnimName = std::move(value); }
    void SetBaseCloseAnimName(std::string value) { baseCloseAnimName = std::move(value); }

    /// The window is finished, and its `FullScreenTouchWindow` should move on.
    bool IsEnd() const { return isEnd; }
    void SetIsEnd(bool value) { isEnd = value; }
    /// Open by a short alpha ramp in place of the animation.
    bool FromReturnButton() const { return fromReturnButton; }
    void SetFromReturnButton(bool value) { fromReturnButton = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    /// What follows the closing: normally activating the next window.
    virtual Engine::Routine StartChangeNextWindowCoroutine() = 0;
    /// What follows the opening.
    virtual Engine::Routine StartOnEnableCoroutine() = 0;

    /// Whether the window is open and idle, so that a button may act.
    bool CanPush() const { return IsInitialized() && !IsPushed(); }
    bool IsWorldMode() const;
    /// What a sub-window's return button does: it closes at once, and `menu` will open by the short ramp.
    void CloseForReturn(const Engine::Ref<TitleWindowBase>& menu);
    /// Asks whether to end the application. `onCancel` is expected to close the pop-up.
    Engine::Ref<GenericPopUp> CreateQuitPopup(std::function<void()> onCancel);

    static bool HasFlag(TitleWindowExpressionType type, TitleWindowExpressionType flag) {
        return (static_cast<int>(type) & static_cast<int>(flag)) != 0;
    }
    static void ResetExpressionFlag(TitleWindowExpressionType& type) { type = TitleWindowExpressionType::None; }
    /// Replaces the flags; it does not add to them.
    static void SetExpressionFlag(TitleWindowExpressionType& type, TitleWindowExpressionType setType) {
        type = setType;
    }

    TitleWindowExpressionType baseOpenExpressionType = TitleWindowExpressionType::None;
    TitleWindowExpressionType baseCloseExpressionType = TitleWindowExpressionType::None;
    /// Used by the next opening and closing; they start as the authored ones above.
    TitleWindowExpressionType openExpressionType = TitleWindowExpressionType::None;
    TitleWindowExpressionType closeExpressionType = TitleWindowExpressionType::None;
    WindowFadeInfo fadeInfo;

private:
    Engine::Routine OnEnableCoroutine();
    Engine::Routine PlayOpenExpression();
    Engine::Routine ChangeNextWindowCoroutine();

    TitleWindowType windowType = TitleWindowType::None;
    Engine::Ref<Engine::Transform> parentTrans;  ///< Has no effect.
    Engine::Ref<Engine::Canvas> uiCanvas;
    Engine::Ref<TitleBackgroundSelector> backgroundSelector;
    Engine::Ref<TitleSceneController> titleController;
    ButtonRef pcReturnButton;
    Engine::Ref<Common::UILabelComponent> returnLabel;
    Engine::Ref<Engine::Animator> baseAnimator;
    std::string baseOpenAnimName;
    std::string baseDefaultAnimName;
    std::string baseCloseAnimName;
    bool isEnd = false;
    bool fromReturnButton = false;
};

}  // namespace Corvalen
