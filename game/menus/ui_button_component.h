#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/event.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Common {

class UIButtonColorSelector;

/// A button of a menu window: its neighbours, its animations and its colour. Its action is the click event of the
/// engine button on its object, or else `pushEvent`.
class UIButtonComponent : public Engine::Component {
public:
    using ButtonRef = Engine::Ref<UIButtonComponent>;

    enum class InputDirType { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// The buttons that are pushed when the cursor arrives here moving that way, such as the arrows beside a value.
    struct SelectAndActionUpDown {
        void Describe(Engine::Fields& fields);
        ButtonRef upActionButton;
        ButtonRef downActionButton;
    };
    struct SelectAndActionLeftRight {
        void Describe(Engine::Fields& fields);
        ButtonRef leftActionButton;
        ButtonRef rightActionButton;
    };

    void Describe(Engine::Fields& fields) override;

    /// Marks this button and its action buttons ready. Enabling a button makes it not ready.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }
    /// Sets the colour animation and replaces each inactive neighbour for good.
    void ButtonSettingAll(bool isColorChange);
    /// An inactive `uiButton` gives way to the first active one of `patternList`, which takes over its `isEnd`.
    static void SetButton(ButtonRef& uiButton, const std::vector<ButtonRef>& patternList);

    /// Fires the action; false while the button is not ready.
    bool Push();
    /// Pointer enter and exit are wired to this.
    void SetOnSelect(bool enable);

    void ResetButtonColor();
    /// The colour of a choice that is not the chosen one. Without `canOnSelect` it cannot be chosen either.
    void SetNotSelectedButtonColor(bool canOnSelect);
    /// Whether the colour is the animated `animationColor`.
    void SetColorAnimEnable(bool enable) { isColorAnim = enable; }

    void PlayStartAnim();
    void PlaySelectAnim();
    void PlayNotSelectAnim();
    /// Pointer down and up are wired to these two.
    void PlayPushAnim();
    void PlayReleaseAnim();
    /// Fires the action and shows the push, unless the engine button is not interactable.
    void PlayPushedAnim(bool isPlaySelectAnim);
    Engine::Routine PlayPushedAnimCoroutine(bool isPlaySelectAnim);

    const ButtonRef& Neighbour(InputDirType direction) const { return neighbours[static_cast<int>(direction)]; }
    void SetNeighbour(InputDirType direction, ButtonRef value) {
        neighbours[static_cast<int>(direction)] = std::move(value);
    }
    const ButtonRef& UpButton() const { return Neighbour(InputDirType::Up); }
    const ButtonRef& DownButton() const { return Neighbour(InputDirType::Down); }
    const ButtonRef& LeftButton() const { return Neighbour(InputDirType::Left); }
    const ButtonRef& RightButton() const { return Neighbour(InputDirType::Right); }
    void SetUpButton(ButtonRef value) { SetNeighbour(InputDirType::Up, std::move(value)); }
    void SetDownButton(ButtonRef value) { SetNeighbour(InputDirType::Down, std::move(value)); }
    void SetLeftButton(ButtonRef value) { SetNeighbour(InputDirType::Left, std::move(value)); }
    void SetRightButton(ButtonRef value) { SetNeighbour(InputDirType::Right, std::move(value)); }
    const ButtonRef& ActionButton(InputDirType direction) const;
    SelectAndActionUpDown& SelectUpDown() { return selectUpDown; }
    SelectAndActionLeftRight& SelectLeftRight() { return selectLeftRight; }

    /// A held key does not move from one end button to another.
    bool IsEnd() const { return isEnd; }
    void SetIsEnd(bool value) { isEnd = value; }
    bool UseCursor() const { return useCursor; }
    /// Its place in its window's list.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    Engine::Event& PushEvent() { return pushEvent; }
    /// Empty when an `image` is authored.
    const Engine::Ref<Engine::Button>& GetButton() const { return button; }
    Engine::Ref<Engine::RectTransform> GetRectTransform() const;

    bool OnMouse() const { return onMouse; }
    void SetOnMouse(bool value) { onMouse = value; }
    bool OnGazed() const { return onGazed; }
    void SetOnGazed(bool value) { onGazed = value; }
    bool CanOnSelect() const { return canOnSelect; }
    void SetCanOnSelect(bool value) { canOnSelect = value; }
    /// A pointer is holding it down.
    bool IsPushing() const { return isPushing; }
    bool IsSelecting() const { return isSelecting; }
    bool IsPushedAnimPlaying() const { return isPushedAnimPlaying; }
    bool IsPlayStartAnim() const { return isPlayStartAnim; }
    bool IsCursorTarget() const { return isCursorTarget; }
    bool NoPlaySelectSE() const { return noPlaySelectSE; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine PlayReleaseAnimCoroutine();
    void Play(const std::string& state);
    void Paint(Engine::Color color);

    Engine::Ref<Engine::Image> image;
    bool isEnd = false;
    bool useCursor = false;
    int index = 0;
    std::array<ButtonRef, 4> neighbours;                 ///< By direction.
    std::array<std::vector<ButtonRef>, 4> patternLists;  ///< Their fallbacks.
    Engine::Event pushEvent;
    SelectAndActionUpDown selectUpDown;
    SelectAndActionLeftRight selectLeftRight;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<UIButtonColorSelector> colorSelector;

    bool isInitialized = false;
    bool onMouse = false;
    bool onGazed = false;
    bool canOnSelect = true;
    bool isPushing = false;
    bool isSelecting = false;
    bool isPushedAnimPlaying = false;

    bool isChangeColor = false;
    float brightness = 1;  ///< Multiplies the colour, alpha included.
    Engine::Color defaultButtonColor = Engine::Color::White;
    Engine::Color notSelectedButtonColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color animationColor = Engine::Color::White;
    bool isColorAnim = false;

    Engine::Ref<Engine::Animator> animator;
    std::string pushAnimName = "UIButtonPush";
    std::string releaseAnimName = "UIButtonRelease";
    std::string startAnimName = "UIButtonPopup";
    std::string defaultAnimName = "UIButtonDefault";
    std::string selectionAnimName = "UIButtonSelection";
    std::string deselectedAnimName = "UIButtonDeselection";
    bool isPlayStartAnim = false;
    float colliderScale = 1;  ///< Enlarges the touchable rectangle, once.
    bool isCursorTarget = false;
    bool noPlaySelectSE = false;
    int animCoroutineCount = 0;  ///< Pushed routines under way; an older one gives way to a newer.
};

/// Whether there is such a button and its own object is active.
bool IsShown(const Engine::Ref<UIButtonComponent>& button);

}  // namespace Common
