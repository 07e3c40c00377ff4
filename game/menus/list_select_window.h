#pragma once

#include <array>
#include <vector>

#include "game/menus/ui_button_component.h"

namespace Corvalen {
class GenericCursor;
}

namespace Common {

/// The base of every menu window. It turns keys and gaze into moves between its buttons, a decision or a return; a
/// touch presses the buttons directly.
///
/// A window is on the window stack while it is enabled. It reads input only while it is on top, after the derived
/// window has set `IsInitialized`, and not while that has set `IsPushed`.
class ListSelectWindow : public Engine::Component {
public:
    using ButtonRef = Engine::Ref<UIButtonComponent>;
    using InputDirType = UIButtonComponent::InputDirType;

    enum class RepeatLevel { Zero = 0, First = 1, Second = 2, Third = 3 };
    /// The axis that wins when the stick points diagonally.
    enum class StickInputPriority { None = 0, UpDown = 1, LeftRight = 2 };

    /// Unscaled seconds that a held direction waits for its next move, by repeat level.
    static constexpr std::array<float, 4> RepeatTime{0, 0.5f, 7.0f / 60, 4.0f / 60};
    static constexpr float RepeatFrameMax = 15;
    static constexpr int FirstLevelCount = 1;
    static constexpr int SecondLevelCount = 15;

    void Describe(Engine::Fields& fields) override;

    /// Whether a touch that meets `object` must go no further: it is an enabled input-block image of some window, or a
    /// pop-up's outside image.
    static bool StopsTouch(const Engine::Ref<Engine::GameObject>& object);

    /// Resets the window and puts it on the stack, as enabling it does.
    void Initialize();
    /// Takes it off the stack.
    void Remove();

    /// Does nothing for a button that cannot be selected.
    void ChangeCurrentButton(ButtonRef nextButton);
    /// Moves to the current button's neighbour and pushes that one's action button for the direction.
    void SetButton(InputDirType dirType);
    void PlayCurrentButtonAnim();
    void SetInputBlockObjectEnable(bool enable);
    void SetButtonColorAnimEnable(bool enable);

    bool CanInput() const { return canInput; }
    void SetCanInput(bool value) { canInput = value; }
    bool IsPushed() const { return isPushed; }
    void SetIsPushed(bool value) { isPushed = value; }
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

    const ButtonRef& StartButton() const { return startButton; }
    void SetStartButton(ButtonRef value) { startButton = std::move(value); }
    std::vector<ButtonRef>& ButtonList() { return buttonList; }
    const std::vector<ButtonRef>& ButtonList() const { return buttonList; }
    /// Pushed by the cancel alias and the back key.
    const ButtonRef& ReturnButton() const { return returnButton; }
    void SetReturnButton(ButtonRef value) { returnButton = std::move(value); }
    const ButtonRef& CurrentButton() const { return currentButton; }
    /// Only stores it; `ChangeCurrentButton` also shows it.
    void SetCurrentButton(ButtonRef value) { currentButton = std::move(value); }
    const ButtonRef& PrevButton() const { return prevButton; }
    void SetPrevButton(ButtonRef value) { prevButton = std::move(value); }
    const Engine::Ref<Corvalen::GenericCursor>& Cursor() const { return cursor; }
    void SetCursor(Engine::Ref<Corvalen::GenericCursor> value) { cursor = std::move(value); }

    bool CanSelectMouse() const { return canSelectMouse; }
    void SetCanSelectMouse(bool value) { canSelectMouse = value; }
    bool IsMovedMouse() const { return isMovedMouse; }
    void SetIsMovedMouse(bool value) { isMovedMouse = value; }
    void SetStickInputPriority(StickInputPriority value) { stickInputPriority = value; }
    /// Whether looking at a button selects it.
    bool CanGazedDecision() const { return canGazedDecision; }
    void SetCanGazedDecision(bool value) { canGazedDecision = value; }
    bool IsPlaySelectAnim() const { return isPlaySelectAnim; }
    void SetIsPlaySelectAnim(bool value) { isPlaySelectAnim = value; }
    bool CanReselect() const { return canReselect; }
    void SetCanReselect(bool value) { canReselect = value; }
    bool AcceptInputDuringFading() const { return acceptInputDuringFading; }
    void SetAcceptInputDuringFading(bool value) { acceptInputDuringFading = value; }
    bool IsColorAnim() const { return isColorAnim; }
    void SetIsColorAnim(bool value) { isColorAnim = value; }
    /// Such a window stays on top of those that open after it.
    bool IsPauseMenuWindow() const { return isPauseMenuWindow; }
    void SetIsPauseMenuWindow(bool value) { isPauseMenuWindow = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    virtual void OnChangeCurrentButton(ButtonRef /*prevButton*/, ButtonRef /*nextButton*/) {}
    virtual bool IsBlockingImage(const Engine::Ref<Engine::GameObject>& object) const;

    void CursorUpdate();
    void GazedUpdate();
    /// For a window that is worked with a hovering pointer: selects the button under it once it has moved.
    void MouseUpdate();
    /// Each advances its direction's key repeat and tells whether a move is due.
    bool IsCursorUp() { return IsCursor(InputDirType::Up); }
    bool IsCursorDown() { return IsCursor(InputDirType::Down); }
    bool IsCursorLeft() { return IsCursor(InputDirType::Left); }
    bool IsCursorRight() { return IsCursor(InputDirType::Right); }
    static RepeatLevel LevelUp(RepeatLevel level, int count);

    bool isSelected = false;  ///< A change of selection is waiting to be shown.
    ButtonRef startButton;
    std::vector<ButtonRef> buttonList;
    ButtonRef returnButton;
    bool isSetStartButtonEveryTime = false;
    /// Covers the screen and catches touches while the window opens or closes.
    Engine::Ref<Engine::Image> inputBlockObject;

private:
    /// One direction's key repeat.
    struct Repeat {
        bool isHeld = false;
        RepeatLevel level = RepeatLevel::Zero;
        int count = 0;   ///< Moves in this hold.
        float time = 0;  ///< Since the last of them.
    };

    Engine::Routine ButtonInitializeCoroutine();
    bool IsReadyForInput() const;
    bool IsCursor(InputDirType direction);
    void ShowSelection();

    bool canInput = false;
    bool isPushed = false;
    bool isInitialized = false;
    bool canSelectMouse = true;
    bool canGazedDecision = false;
    int pointerEnterButtonIndex = -1;  ///< The button that gaze last selected, until gaze leaves them all.
    bool isPlaySelectAnim = true;
    bool canReselect = false;
    bool acceptInputDuringFading = false;
    ButtonRef currentButton;
    ButtonRef prevButton;
    Engine::Ref<Corvalen::GenericCursor> cursor;
    std::array<Repeat, 4> repeats;  ///< By direction.
    StickInputPriority stickInputPriority = StickInputPriority::None;
    bool isColorAnim = false;
    bool isPauseMenuWindow = false;
    bool isMovedMouse = false;
};

}  // namespace Common
