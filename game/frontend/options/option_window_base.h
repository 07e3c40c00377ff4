#pragma once

#include <functional>
#include <initializer_list>

#include "game/frontend/options/option_settings_type.h"
#include "game/menus/generic_pop_up.h"

namespace Corvalen {

class TitleSceneController;

/// A page of the options. It copies the options when it is shown, edits the copy and writes that back on return. It is
/// no window itself: the options window scans its buttons while it shows.
class OptionWindowBase : public Engine::Component {
public:
    using ButtonRef = Engine::Ref<Common::UIButtonComponent>;
    using StickInputPriority = Common::ListSelectWindow::StickInputPriority;

    void Describe(Engine::Fields& fields) override;

    /// Fills the page.
    virtual Engine::Routine StartEvent() = 0;
    /// The index of the button that stands for the stored value.
    virtual int GetCurrentButtonIndex() const = 0;

    void SetReturnButtonActive(bool returnButtonEnable, bool pcReturnButtonEnable);
    /// False while the page comes or goes, and while its pop-up is open.
    bool CanPush() const { return !isOptionButtonPushed && !popup; }

    OptionSettingsType SettingsType() const { return settingsType; }
    /// The frame does not open a page on this button, but on that of the stored value.
    const ButtonRef& StartButton() const { return startButton; }
    const ButtonRef& ReturnButton() const { return returnButton; }
    const ButtonRef& PCReturnButton() const { return pcReturnButton; }
    /// In the order of their indices.
    const std::vector<ButtonRef>& ButtonList() const { return buttonList; }
    /// Whether the frame centres `SetButtonList` in a row.
    bool IsCalc() const { return isCalc; }
    const std::vector<ButtonRef>& SetButtonList() const { return setButtonList; }
    StickInputPriority InputPriority() const { return inputPriority; }
    /// Otherwise "up" from the return button leads to where the cursor came from.
    bool IsVerticalLoop() const { return isVerticalLoop; }
    bool IsPlayCloseAnim() const { return isPlayCloseAnim; }
    /// The page has changed a value that should be saved.
    bool IsParameterChange() const { return isParameterChange; }
    bool IsOptionButtonPushed() const { return isOptionButtonPushed; }
    void SetIsOptionButtonPushed(bool value) { isOptionButtonPushed = value; }

    // Set by the frame when it shows the page.
    std::function<void(OptionSettingsType)> OnLoadNextWindow;
    Engine::Ref<TitleSceneController> TitleController;
    Engine::Ref<Engine::Transform> PopupTargetTransform;

    Engine::Ref<GenericCursor> Cursor;  ///< For a page that has its own; the frame does not set it.

protected:
    bool Is3D() const;
    /// Takes a newly opened pop-up as the page's own. In 3D there is no screen for it to dim.
    void HoldPopup(const Engine::Ref<GenericPopUp>& opened);
    /// Asks the frame for the top page.
    void ReturnToTop(bool hasChanged);
    /// Shows `chosen` in its colour and the other choices in grey; nothing changes without one.
    static void ShowChoice(const ButtonRef& chosen, std::initializer_list<ButtonRef> choices);
    static int IndexOf(const ButtonRef& button) { return button ? button->Index() : 0; }

    bool isParameterChange = false;
    Engine::Ref<GenericPopUp> popup;

private:
    OptionSettingsType settingsType = OptionSettingsType::None;
    ButtonRef startButton;
    ButtonRef returnButton;
    ButtonRef pcReturnButton;
    std::vector<ButtonRef> buttonList;
    bool isCalc = true;
    std::vector<ButtonRef> setButtonList;
    StickInputPriority inputPriority = StickInputPriority::None;
    bool isVerticalLoop = false;
    bool isPlayCloseAnim = false;
    bool isOptionButtonPushed = false;
};

}  // namespace Corvalen
