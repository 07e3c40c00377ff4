/*
 * Moves a cursor through a window's buttons by stick, keys, gaze or mouse and pushes the chosen
 * one. Enabling the window puts it on the manager's stack, disabling takes it off, and input is
 * read only while `isInitialized` is set. `Update` handles return and decision first, then lets
 * `CursorUpdate` try the directions and the gaze. Moves go through `ChangeCurrentButton`, which
 * raises `isSelected`; until `Update` lowers it, that flag keeps gaze and mouse from moving the
 * cursor again and tells `CursorUpdate` to show the result.
 */
#include "game/menus/list_select_window.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/project_define.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/menus/generic_cursor.h"
#include "game/menus/list_select_window_manager.h"

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::EngineLibrary;

namespace Common {
namespace {

using InputDirType = UIButtonComponent::InputDirType;

constexpr std::array Directions{InputDirType::Up, InputDirType::Down, InputDirType::Left, InputDirType::Right};

AliasInputKey AliasOf(InputDirType direction) {
    // The direction's value is the index, so this order must match the enum's.
    constexpr std::array Aliases{AliasInputKey::CursorUp, AliasInputKey::CursorDown, AliasInputKey::CursorLeft,
                                 AliasInputKey::CursorRight};
    return Aliases[static_cast<int>(direction)];
}

/// Whether the other axis has the stick. A tie goes to the axis that has priority.
bool IsSuppressed(InputDirType direction, ListSelectWindow::StickInputPriority priority, Vector2 stick) {
    using enum ListSelectWindow::StickInputPriority;
    if (priority == None) return false;
    const Vector2 reach = glm::abs(stick);
    // For example, with `UpDown` a stick at (0.5, 0.5) counts as vertical and suppresses left and
    // right. A stick at rest is a tie too, so (0, 0) gives the same result.
    const bool verticalWins = priority == UpDown ? reach.y >= reach.x : reach.y > reach.x;
    return verticalWins != (direction == InputDirType::Up || direction == InputDirType::Down);
}

}  // namespace

void ListSelectWindow::Describe(Fields& fields) {
    fields("startButton", startButton);
    fields("buttonList", buttonList);
    fields("returnButton", returnButton);
    fields("isSetStartButtonEveryTime", isSetStartButtonEveryTime);
    fields("canSelectMouse", canSelectMouse);
    fields("canGazedDecision", canGazedDecision);
    fields("isPlaySelectAnim", isPlaySelectAnim);
    fields("canReselect", canReselect);
    fields("inputBlockObject", inputBlockObject);
    fields("acceptInputDuringFading", acceptInputDuringFading);
    fields("stickInputPriority", stickInputPriority);
    fields("isColorAnim", isColorAnim);
}

bool ListSelectWindow::StopsTouch(const Ref<GameObject>& object) {
    const auto blocks = [&](const Ref<ListSelectWindow>& window) { return window && window->IsBlockingImage(object); };
    // A window's image need not lie below it, and one that has left the stack may still be closing.
    return blocks(object->GetComponentInParent<ListSelectWindow>()) ||
           std::ranges::any_of(ListSelectWindowManager::Instance()->WindowList(), blocks);
}

bool ListSelectWindow::IsBlockingImage(const Ref<GameObject>& object) const {
    return inputBlockObject && inputBlockObject->Enabled() && inputBlockObject->GetGameObject() == object;
}

void ListSelectWindow::Awake() {
    currentButton = startButton;
    SetInputBlockObjectEnable(true);
}

void ListSelectWindow::OnEnable() {
    Initialize();
}

void ListSelectWindow::OnDisable() {
    Remove();
    // Forgotten so that the next opening shows the selection even if the cursor starts on the same
    // button.
    prevButton = nullptr;
    isInitialized = false;
}

void ListSelectWindow::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // A pointer that was down when the focus went never comes up.
    for (const ButtonRef& button : buttonList) {
        if (!button) continue;
        button->PlayStartAnim();
        button->Initialize();
    }
}

void ListSelectWindow::Initialize() {
    if (isSetStartButtonEveryTime) currentButton = startButton;
    // Clears everything but the count, so a direction held across a new set-up climbs back through
    // the levels sooner; letting go clears the count too.
    for (Repeat& repeat : repeats) repeat = {.count = repeat.count};
    StartCoroutine(ButtonInitializeCoroutine());
    isSelected = true;
    isMovedMouse = false;
    ListSelectWindowManager::Instance()->AddList(this);
    if (XR::XRManager::Instance().TargetDevice() == XR::XRManager::TargetXRDevice::Cardboard) isPlaySelectAnim = false;
}

Routine ListSelectWindow::ButtonInitializeCoroutine() {
    for (const ButtonRef& button : buttonList) {
        if (button) button->ButtonSettingAll(isColorAnim);
    }
    // The buttons get their settings at once but are initialised only when the window is, for a
    // pop-up at the end of its opening animation.
    co_await WaitUntil([this] { return isInitialized; });
    for (const ButtonRef& button : buttonList) {
        if (button) button->Initialize();
    }
}

void ListSelectWindow::Remove() {
    if (const auto stack = ListSelectWindowManager::Instance()) stack->RemoveWindow(this);
}

void ListSelectWindow::Update() {
    if (!canInput) return;
    if (!isInitialized) {
        if (isSelected && isPlaySelectAnim && currentButton && currentButton != prevButton) ShowSelection();
        isSelected = false;
        return;
    }
    // Returning here leaves `isSelected` raised, so a change made meanwhile is not forgotten while
    // the window is unready.
    if (!IsReadyForInput()) return;

    const auto input = InputManager::Instance();
    if (canSelectMouse && input->GetRightStick() != Vector2{}) isMovedMouse = true;
    if (input->IsDown(AliasInputKey::Cancel) && returnButton) returnButton->Push();

    // Escape goes before a decision, and a decision before movement, so the cursor can't leave a
    // button in the frame that pushes it.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (returnButton) returnButton->Push();
    } else if (input->IsDown(AliasInputKey::Decision)) {
        if (currentButton) currentButton->PlayPushedAnim(true);
    } else {
        CursorUpdate();
    }
    isSelected = false;
}

bool ListSelectWindow::IsReadyForInput() const {
    const auto fades = FadeManager::Instance();
    if (!acceptInputDuringFading && (fades->IsEnableFade() || fades->IsFading())) return false;
    // A window with only a return button still takes input.
    if (isPushed || (!currentButton && !returnButton)) return false;
    if (currentButton && (!currentButton->IsInitialized() || currentButton->IsPushing())) return false;
    return !returnButton || returnButton->IsInitialized();
}

void ListSelectWindow::CursorUpdate() {
    if (!currentButton) return;

    const auto input = InputManager::Instance();
    const Vector2 stick = input->GetStick();
    bool hasMoved = false;
    for (const InputDirType direction : Directions) {
        const bool isSuppressed = IsSuppressed(direction, stickInputPriority, stick);
        // Resetting goes on for the remaining directions even after one has moved, so a suppressed
        // or released one starts again from level `Zero`. Only the first due direction moves: when
        // up moves while right is held, right's timer stands still in that frame.
        if (isSuppressed || input->IsRelease(AliasOf(direction))) repeats[static_cast<int>(direction)] = {};
        if (!isSuppressed && !hasMoved && IsCursor(direction)) {
            SetButton(direction);
            hasMoved = true;
        }
    }

    GazedUpdate();

    if (!isSelected || !currentButton) return;
    if (currentButton != prevButton) {
        ShowSelection();
    } else if (canReselect && isPlaySelectAnim) {
        PlayCurrentButtonAnim();
    }
}

void ListSelectWindow::ShowSelection() {
    if (isPlaySelectAnim) PlayCurrentButtonAnim();
    if (cursor) cursor->SetButton(currentButton);
}

bool ListSelectWindow::IsCursor(InputDirType direction) {
    Repeat& repeat = repeats[static_cast<int>(direction)];
    if (!InputManager::Instance()->IsRepeat(AliasOf(direction))) {
        repeat = {};
        return false;
    }
    repeat.isHeld = true;
    // Unscaled, so repeating works while game time is stopped.
    repeat.time += Time::UnscaledDeltaTime();
    if (repeat.time < RepeatTime[static_cast<int>(repeat.level)]) return false;
    repeat.time = 0;

    // Only a fresh press jumps from one end of a list to the other.
    const ButtonRef& next = currentButton->Neighbour(direction);
    const bool isEndJump = next && next != currentButton && next->IsEnd() && currentButton->IsEnd();
    // The time is back at 0 but count and level stay, so a direction held past level `Zero` waits
    // at the end of the list until it is released and pressed again.
    if (isEndJump && repeat.level != RepeatLevel::Zero) return false;

    repeat.level = LevelUp(repeat.level, ++repeat.count);
    return true;
}

// The count runs on from level to level. As `Zero` and `First` share a threshold, the move that
// reaches it gives `First` and the very next gives `Second`; after that the level waits for
// `SecondLevelCount`.
ListSelectWindow::RepeatLevel ListSelectWindow::LevelUp(RepeatLevel level, int count) {
    switch (level) {
        case RepeatLevel::Zero: return count >= FirstLevelCount ? RepeatLevel::First : level;
        case RepeatLevel::First: return count >= FirstLevelCount ? RepeatLevel::Second : level;
        case RepeatLevel::Second: return count >= SecondLevelCount ? RepeatLevel::Third : level;
        default: return level;
    }
}

void ListSelectWindow::SetButton(InputDirType dirType) {
    // Kept because the change below overwrites `currentButton`, and may also be refused. A button
    // that is its own neighbour keeps the cursor, can still push its action button and makes no
    // cursor sound.
    const ButtonRef from = currentButton;
    if (!from || !from->Neighbour(dirType)) return;
    ChangeCurrentButton(from->Neighbour(dirType));

    if (const ButtonRef action = currentButton->ActionButton(dirType); action && action->GetButton()) {
        action->PlayPushedAnim(false);
    }
    if (currentButton != from) AudioManager::Instance()->PlaySE(BaseProjectDefine::UICursorSEPath);
}

void ListSelectWindow::GazedUpdate() {
    if (!canGazedDecision || isSelected) return;
    const auto gameMode = ParameterManager::Instance().GetGameSceneParameter().CurrentGameMode();
    if (gameMode == Parameter::GameSceneParameter::GameMode::View && !PauseManager::Instance()->IsPause()) return;

    bool isAnyGazed = false;
    for (int index = 0; index < std::ssize(buttonList); ++index) {
        const ButtonRef& button = buttonList[index];
        if (!button || !button->OnGazed()) continue;
        isAnyGazed = true;
        // The index remembers the button last taken by gaze. Example: gaze takes button 2, then
        // the stick moves to 3; eyes still on 2 don't pull the cursor back. Looking at no button
        // resets the index to -1, after which 2 can be taken again.
        if ((button == currentButton && !canReselect) || index == pointerEnterButtonIndex) continue;
        pointerEnterButtonIndex = index;
        ChangeCurrentButton(button);
        break;
    }
    if (!isAnyGazed) pointerEnterButtonIndex = -1;
}

void ListSelectWindow::MouseUpdate() {
    // The flag is tested last, so a movement is used up only when a hover test follows, and is
    // kept while `isSelected` is raised.
    if (!canSelectMouse || isSelected || !std::exchange(isMovedMouse, false)) return;
    const auto hovered = std::ranges::find_if(buttonList, [this](const ButtonRef& button) {
        return button && button != currentButton && button->OnMouse() && button->IsCursorTarget();
    });
    if (hovered == buttonList.end()) return;
    const ButtonRef button = *hovered;
    ChangeCurrentButton(button);
    // The change may have been refused, hence the second look at `currentButton`.
    if (currentButton == button && !button->NoPlaySelectSE())
        AudioManager::Instance()->PlaySE(BaseProjectDefine::UICursorSEPath);
}

void ListSelectWindow::ChangeCurrentButton(ButtonRef nextButton) {
    if (!nextButton || !nextButton->CanOnSelect()) return;
    if (currentButton) {
        if (currentButton != nextButton) currentButton->PlayNotSelectAnim();
        currentButton->SetOnSelect(false);
    }
    OnChangeCurrentButton(currentButton, nextButton);
    isSelected = true;
    // After choosing the same button again both fields are equal, by which `CursorUpdate` tells a
    // reselection from a move.
    prevButton = std::exchange(currentButton, std::move(nextButton));
}

void ListSelectWindow::PlayCurrentButtonAnim() {
    if (currentButton) currentButton->PlaySelectAnim();
}

void ListSelectWindow::SetInputBlockObjectEnable(bool enable) {
    if (inputBlockObject) inputBlockObject->SetEnabled(enable);
}

void ListSelectWindow::SetButtonColorAnimEnable(bool enable) {
    for (const ButtonRef& button : buttonList) {
        if (button) button->SetColorAnimEnable(enable);
    }
}

}  // namespace Common
