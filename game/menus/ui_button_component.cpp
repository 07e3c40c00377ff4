/*
 * Runs a menu button's readiness, neighbours, colour and animations. Enabling it leaves it inert
 * until `Initialize` marks it ready, and only then does `Push` fire the action. Pointer down and
 * up merely animate the button, while `PlayPushedAnim` both fires the action and animates it. Both
 * paths hold `isPushedAnimPlaying` until their animation is over, so that others can wait for it.
 * The colour is chosen afresh from the flags in each update, except while a pointer holds the
 * button down.
 */
#include "game/menus/ui_button_component.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/ui_button_color_selector.h"

using namespace Engine;

namespace Common {
namespace {

// By direction.
constexpr std::array NeighbourFields{"upButton", "downButton", "leftButton", "rightButton"};
constexpr std::array PatternFields{"upButtonPatternList", "downButtonPatternList", "leftButtonPatternList",
                                   "rightButtonPatternList"};

}  // namespace

bool IsShown(const Ref<UIButtonComponent>& button) {
    return button && button->GetGameObject()->ActiveSelf();
}

void UIButtonComponent::SelectAndActionUpDown::Describe(Fields& fields) {
    fields("upActionButton", upActionButton);
    fields("downActionButton", downActionButton);
}

void UIButtonComponent::SelectAndActionLeftRight::Describe(Fields& fields) {
    fields("leftActionButton", leftActionButton);
    fields("rightActionButton", rightActionButton);
}

void UIButtonComponent::Describe(Fields& fields) {
    fields("image", image);
    fields("isEnd", isEnd);
    fields("useCursor", useCursor);
    fields("index", index);
    // The values of `InputDirType` index these arrays, so the name tables must keep its order: up,
    // down, left, right.
    for (size_t direction = 0; direction < neighbours.size(); ++direction) {
        fields(NeighbourFields[direction], neighbours[direction]);
        fields(PatternFields[direction], patternLists[direction]);
    }
    fields("pushEvent", pushEvent);
    fields("selectUpDown", selectUpDown);
    fields("selectLeftRight", selectLeftRight);
    fields("colorSelector", colorSelector);
    fields("brightness", brightness);
    fields("notSelectedButtonColor", notSelectedButtonColor);
    fields("animationColor", animationColor);
    fields("pushAnimName", pushAnimName);
    fields("releaseAnimName", releaseAnimName);
    fields("startAnimName", startAnimName);
    fields("defaultAnimName", defaultAnimName);
    fields("selectionAnimName", selectionAnimName);
    fields("deselectedAnimName", deselectedAnimName);
    fields("isPlayStartAnim", isPlayStartAnim);
    fields("colliderScale", colliderScale);
    fields("isCursorTarget", isCursorTarget);
    fields("noPlaySelectSE", noPlaySelectSE);

    fields.Operation("SetOnSelect", this, &UIButtonComponent::SetOnSelect);
    fields.Operation("PlayPushAnim", this, &UIButtonComponent::PlayPushAnim);
    fields.Operation("PlayReleaseAnim", this, &UIButtonComponent::PlayReleaseAnim);
    fields.Operation("PlaySelectAnim", this, &UIButtonComponent::PlaySelectAnim);
    fields.Operation("PlayNotSelectAnim", this, &UIButtonComponent::PlayNotSelectAnim);
    fields.Operation("PlayPushedAnim", this, &UIButtonComponent::PlayPushedAnim);
}

void UIButtonComponent::Awake() {
    // Done on waking because a repeat would compound: a size delta of 200 by 80 with a scale of
    // 1.5 becomes 300 by 120, and a second pass would make it 450 by 180.
    if (const auto rect = GetRectTransform()) rect->SetSizeDelta(rect->SizeDelta() * colliderScale);
    animator = GetComponent<Animator>();
    // Swapping the name here lets `PlayStartAnim` play it without testing the flag again.
    if (!isPlayStartAnim) startAnimName = defaultAnimName;

    if (!colorSelector) colorSelector = GetComponent<UIButtonColorSelector>();
    // Must come before the colour is read below, since the table's colour is what gets remembered
    // as the default.
    if (colorSelector) colorSelector->SetColor();
    if (image) {
        defaultButtonColor = image->GetColor();
    } else {
        // Looked up only without an authored image; with one, `button` stays empty and `Push`
        // fires `pushEvent`.
        button = GetComponent<Button>();
        if (button && colorSelector) defaultButtonColor = colorSelector->GetColor();
    }
}

void UIButtonComponent::OnEnable() {
    if (button) button->SetInteractable(true);
    PlayStartAnim();
    // From here `Push` returns false until the button is initialized again.
    isInitialized = false;
}

void UIButtonComponent::OnDisable() {
    // The routine that would clear this ends with the object's activity, and closing windows wait on it.
    isPushedAnimPlaying = false;
}

void UIButtonComponent::Update() {
    if (isPushing) return;
    // Brightness scales the default and the not-selected colour but not the animated one. Grey 0.5
    // with alpha 1 at brightness 0.8 becomes 0.4 with alpha 0.8.
    Paint(isColorAnim ? animationColor : (isChangeColor ? notSelectedButtonColor : defaultButtonColor) * brightness);
}

void UIButtonComponent::Paint(Color color) {
    if (image) image->SetColor(color);
    if (colorSelector) colorSelector->SetColor(color);
}

void UIButtonComponent::Initialize() {
    isInitialized = true;
    for (const InputDirType direction :
         {InputDirType::Up, InputDirType::Down, InputDirType::Left, InputDirType::Right}) {
        // The action buttons only get their ready flag; their own push state is left as it is.
        if (const ButtonRef& action = ActionButton(direction)) action->isInitialized = true;
    }
    animCoroutineCount = 0;
    isPushing = false;
}

void UIButtonComponent::ButtonSettingAll(bool isColorChange) {
    isColorAnim = isColorChange;
    for (size_t direction = 0; direction < neighbours.size(); ++direction) {
        SetButton(neighbours[direction], patternLists[direction]);
    }
}

void UIButtonComponent::SetButton(ButtonRef& uiButton, const std::vector<ButtonRef>& patternList) {
    // An empty neighbour stays empty even if its pattern list has a button to show.
    if (!uiButton || IsShown(uiButton)) return;
    const bool wasEnd = uiButton->isEnd;
    const auto fallback = std::ranges::find_if(patternList, IsShown);
    // If no fallback is shown the neighbour becomes empty, so that direction leads nowhere. With a
    // hidden B and a shown C in the list, C is taken.
    uiButton = fallback == patternList.end() ? nullptr : *fallback;
    if (uiButton) uiButton->isEnd = wasEnd;
}

const UIButtonComponent::ButtonRef& UIButtonComponent::ActionButton(InputDirType direction) const {
    switch (direction) {
        case InputDirType::Up: return selectUpDown.upActionButton;
        case InputDirType::Down: return selectUpDown.downActionButton;
        case InputDirType::Left: return selectLeftRight.leftActionButton;
        default: return selectLeftRight.rightActionButton;
    }
}

Ref<RectTransform> UIButtonComponent::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

bool UIButtonComponent::Push() {
    if (!isInitialized) return false;
    (button ? button->OnClick() : pushEvent).Invoke();
    // Clears the gaze and pointer flags once the action has been invoked, so the button does not
    // still count as pointed at.
    SetOnSelect(false);
    return true;
}

void UIButtonComponent::SetOnSelect(bool enable) {
    onGazed = enable;
    onMouse = enable;
}

void UIButtonComponent::ResetButtonColor() {
    Paint(defaultButtonColor);
    isChangeColor = false;
}

void UIButtonComponent::SetNotSelectedButtonColor(bool canBeSelected) {
    Paint(notSelectedButtonColor);
    if (button) button->SetEnabled(canBeSelected);
    // Makes `Update` keep this colour; without the flag the next update would paint the default
    // one again.
    isChangeColor = true;
    canOnSelect = canBeSelected;
}

void UIButtonComponent::Play(const std::string& state) {
    if (animator) animator->Play(state);
}

void UIButtonComponent::PlayStartAnim() {
    Play(startAnimName);
}

void UIButtonComponent::PlaySelectAnim() {
    // A held button keeps its push animation, and `isSelecting` stays unchanged as well.
    if (isPushing) return;
    isSelecting = true;
    Play(selectionAnimName);
}

void UIButtonComponent::PlayNotSelectAnim() {
    isSelecting = false;
    Play(deselectedAnimName);
}

void UIButtonComponent::PlayPushAnim() {
    isPushedAnimPlaying = true;
    isPushing = true;
    SetOnSelect(true);
    // The flags above are set even when the button cannot be selected; `PlayReleaseAnim` clears
    // them in that case too.
    if (canOnSelect) Play(pushAnimName);
}

void UIButtonComponent::PlayReleaseAnim() {
    isPushing = false;
    SetOnSelect(false);
    // The routine clears the flag when the animation ends. Where it cannot run, the flag must be
    // cleared at once, or whoever waits on it would go on waiting.
    if (canOnSelect && animator && GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(PlayReleaseAnimCoroutine());
    } else {
        isPushedAnimPlaying = false;
    }
}

Routine UIButtonComponent::PlayReleaseAnimCoroutine() {
    co_await PlayToEnd(animator, releaseAnimName);
    isPushedAnimPlaying = false;
}

void UIButtonComponent::PlayPushedAnim(bool isPlaySelectAnim) {
    if (!button || button->Interactable()) StartCoroutine(PlayPushedAnimCoroutine(isPlaySelectAnim));
}

Routine UIButtonComponent::PlayPushedAnimCoroutine(bool isPlaySelectAnim) {
    isPushedAnimPlaying = true;
    // `Push` comes first because the action may itself deactivate this object; testing activity
    // before it would miss that.
    if (!Push() || !animator || !GetGameObject()->ActiveInHierarchy()) {
        isPushedAnimPlaying = false;
        co_return;
    }

    // The first press gets number 1. A second during it raises the count to 2, and as 1 < 2 the
    // first stops waiting. It then lowers the count to 1, which leaves the second running, since 2
    // < 1 is false.
    const int ownNumber = ++animCoroutineCount;
    const auto isSuperseded = [&] { return ownNumber < animCoroutineCount; };
    const auto hasEnded = [&] { return !animator || animator->CurrentState().normalizedTime >= 1; };

    Play(pushAnimName);
    // Gives the animator a frame to enter the new state, so that the time of the old one, perhaps
    // already past 1, is not taken for the end.
    co_await NextFrame();
    // With `isPlaySelectAnim`, losing the selection also ends the wait, because
    // `PlayNotSelectAnim` has by then started its own animation.
    co_await WaitUntil([&] { return hasEnded() || isSuperseded() || (isPlaySelectAnim && !isSelecting); });

    // Skipped when the wait ended early, so that nothing is played over the animation that took
    // over.
    if (hasEnded()) {
        if (isSelecting) {
            Play(selectionAnimName);
        } else if (!isPlaySelectAnim) {
            // Reached only for an unselected button whose caller did not ask for selection
            // animations; otherwise no further state is started.
            Play(releaseAnimName);
        }
        co_await NextFrame();
        co_await WaitUntil([&] { return hasEnded() || isSuperseded(); });
    }
    isPushedAnimPlaying = false;
    --animCoroutineCount;
}

}  // namespace Common
