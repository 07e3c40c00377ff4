/*
 * Runs a modal dialog from opening to destruction. `Initialize` wires the buttons and the area
 * outside to the caller's actions, lays out the row and starts the opening animation. Clicks pass
 * through the listener made in `Listen`, where the shared `isEvent` flag lets one through and
 * drops the rest; the flag is also up during the opening. The listener records what was pushed
 * before it runs the action, and the closing routine reads that record to choose a push animation.
 */
#include "game/menus/generic_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/resource_manager.h"
#include "game/core/text/text_manager.h"
#include "game/devices/input/input_manager.h"

using namespace Engine;
using namespace Common;
using namespace Corvalen::EngineLibrary;

namespace Corvalen {
namespace {

struct PopUpTemplate {
    AssetRef<Template> popupPrefab;
};

void SetLocalX(const Ref<UIButtonComponent>& button, float x) {
    Vector3 position = button->GetTransform()->LocalPosition();
    position.x = x;
    button->GetTransform()->SetLocalPosition(position);
}

}  // namespace

Ref<GenericPopUp> GenericPopUp::Create(const Ref<Transform>& parentTransform, OutAreaEventType outAreaType,
                                       Action okButtonEvent, Action cancelButtonEvent) {
    const auto popUp = CreateOnly(parentTransform);
    if (popUp) popUp->Initialize(outAreaType, std::move(okButtonEvent), std::move(cancelButtonEvent));
    return popUp;
}

Ref<GenericPopUp> GenericPopUp::CreateOnly(const Ref<Transform>& parentTransform) {
    LoadResource();
    const auto object = Instantiate(RunWide<PopUpTemplate>().popupPrefab, parentTransform);
    return object ? object->GetComponent<GenericPopUp>() : nullptr;
}

void GenericPopUp::LoadResource() {
    auto& source = RunWide<PopUpTemplate>().popupPrefab;
    // A failed load leaves the entry empty, so the next pop-up tries again.
    if (!source) source = ResourceManager::Instance()->LoadResource<Template>(GenericPopUpPrefabPath);
}

void GenericPopUp::Describe(Fields& fields) {
    ListSelectWindow::Describe(fields);
    fields("okButton", okButton);
    fields("cancelButton", cancelButton);
    fields("outAreaImage", outAreaImage);
    fields("titleText", titleText);
    fields("explanationText", explanationText);
    fields("okButtonText", okButtonText);
    fields("cancelButtonText", cancelButtonText);
    fields("background", background);
    fields("animator", animator);
    fields("windowOpenSeKey", windowOpenSeKey);
    fields("spacing", spacing);
}

void GenericPopUp::Initialize(OutAreaEventType outAreaType, Action okButtonEvent, Action cancelButtonEvent) {
    SetInputBlockObjectEnable(true);
    currentPushEventType = PushEventType::None;
    outAreaImageEventTrigger = outAreaImage->GetComponent<EventTrigger>();
    if (!outAreaImageEventTrigger) return;

    // Drops the entries of an earlier set-up, so that no old action stays on the outside area.
    outAreaImageEventTrigger->ClearEntries();
    Event& outsideClick = outAreaImageEventTrigger->Entry(EventTriggerType::PointerClick);
    if (outAreaType == OutAreaEventType::OK) {
        // The action is copied here, since the buttons below take it over by move; wiring the
        // outside after them would find it empty.
        Listen(outsideClick, PushEventType::OutArea, BaseProjectDefine::UIDecisionSEPath, okButtonEvent);
    } else if (outAreaType == OutAreaEventType::Cancel) {
        Listen(outsideClick, PushEventType::OutArea, BaseProjectDefine::UICancelSEPath, cancelButtonEvent);
    }

    uiOkButton = okButton->GetComponent<UIButtonComponent>();
    uiCancelButton = cancelButton->GetComponent<UIButtonComponent>();
    if (okButtonEvent) SetOkButton(std::move(okButtonEvent));
    if (cancelButtonEvent) {
        SetCancelButton(std::move(cancelButtonEvent));
    } else {
        // Hidden before `SetButton`, which gives places only to buttons that are shown.
        cancelButton->GetGameObject()->SetActive(false);
    }
    SetButton();

    // The cursor must neither start on the hidden button nor be able to reach it.
    if (CurrentButton() && !IsShown(CurrentButton()) && CurrentButton()->LeftButton()) {
        SetCurrentButton(CurrentButton()->LeftButton());
        CurrentButton()->SetLeftButton(nullptr);
        CurrentButton()->SetRightButton(nullptr);
    }
    PlayOpenAnimation();
}

void GenericPopUp::SetOkButton(Action okButtonEvent) {
    okButton->GetGameObject()->SetActive(true);
    Listen(okButton->OnClick(), PushEventType::OK, BaseProjectDefine::UIDecisionSEPath, std::move(okButtonEvent));
}

// Shows and wires the button but doesn't move the row. If Cancel was hidden when the row was laid
// out, call `SetButton` afterwards.
void GenericPopUp::SetCancelButton(Action cancelButtonEvent) {
    cancelButton->GetGameObject()->SetActive(true);
    Listen(cancelButton->OnClick(), PushEventType::Cancel, BaseProjectDefine::UICancelSEPath,
           std::move(cancelButtonEvent));
}

// Leaves at most one listener on the event; an empty action just clears it.
void GenericPopUp::Listen(Event& event, PushEventType type, const char* seKey, Action action) {
    event.RemoveAllListeners();
    if (!action) return;
    event.AddListener(this, [this, type, seKey, action = std::move(action)] {
        if (isEvent) return;
        // Raised before the action runs, so an event fired from inside the action is dropped too.
        isEvent = true;
        SetIsPushed(true);
        // Set ahead of the action because the action may start the closing, which reads it. A
        // click outside is recorded as `OutArea` even when it runs the cancel action.
        currentPushEventType = type;
        AudioManager::Instance()->PlaySE(seKey);
        action();
    });
}

void GenericPopUp::SetTextID(std::string_view titleTextID, std::string_view explanationTextID,
                             std::string_view okButtonTextID, std::string_view cancelButtonTextID) {
    const auto& texts = TextManager::Instance();
    titleText->SetText(texts.GetText(titleTextID));
    explanationText->SetText(texts.GetText(explanationTextID));
    if (!okButtonTextID.empty()) okButtonText->SetText(texts.GetText(okButtonTextID));
    if (!cancelButtonTextID.empty()) cancelButtonText->SetText(texts.GetText(cancelButtonTextID));
}

void GenericPopUp::SetButton() {
    std::vector<ButtonRef> row;
    std::ranges::copy_if(buttonList, std::back_inserter(row), IsShown);
    const float count = static_cast<float>(row.size());
    // Example: with a spacing of 250, two buttons 300 wide give 250 + 600 = 850, a pitch of 850 /
    // 2 = 425 and centres at -212.5 and 212.5. A single button lands at 0. With none shown neither
    // loop runs, so nothing is divided by zero.
    float width = spacing * (count - 1);
    for (const ButtonRef& button : row) width += button->GetRectTransform()->Size().x;

    float place = -(count - 1) / 2;
    for (const ButtonRef& button : row) SetLocalX(button, width / count * place++);
}

void GenericPopUp::Update() {
    ListSelectWindow::Update();
    // The base update handles these keys when a return button is visible; going on would act twice
    // on one press.
    if (IsShown(returnButton)) return;
    if (InputManager::Instance()->IsDown(AliasInputKey::Cancel) || Input::GetKeyDown(KeyCode::Escape)) PushOutArea();
}

// The outside area stops touches even when the input block is off, which keeps the dialog modal
// after it has opened.
bool GenericPopUp::IsBlockingImage(const Ref<GameObject>& object) const {
    return ListSelectWindow::IsBlockingImage(object) || (outAreaImage && outAreaImage->GetGameObject() == object);
}

void GenericPopUp::Cancel() {
    cancelButton->OnClick().Invoke();
}

void GenericPopUp::PushOutArea() {
    if (outAreaImageEventTrigger) outAreaImageEventTrigger->Entry(EventTriggerType::PointerClick).Invoke();
}

void GenericPopUp::PlayOpenAnimation() {
    StartCoroutine(PlayOpenAnimationCoroutine());
}

Routine GenericPopUp::PlayOpenAnimationCoroutine() {
    // Keeps clicks out until the animation ends, as they could close a half-open dialog.
    isEvent = true;
    AudioManager::Instance()->PlaySE(windowOpenSeKey);
    co_await PlayToEnd(animator, GenericPopUpOpenAnimName);

    SetIsPushed(false);
    // Lets the base window go on: its button set-up and its input handling both wait for this.
    SetIsInitialized(true);
    isEvent = false;
    isOpenFinished = true;
    SetInputBlockObjectEnable(false);
}

void GenericPopUp::PlayCloseAnimation() {
    if (!IsDestroyed()) StartCoroutine(PlayCloseAnimationCoroutine());
}

Routine GenericPopUp::PlayCloseAnimationCoroutine() {
    co_await AnimateClosing();
    Engine::Destroy(GetGameObject());
}

Routine GenericPopUp::AnimateClosing() {
    SetInputBlockObjectEnable(true);
    const auto isPushShowing = [this] {
        return (uiOkButton && uiOkButton->IsPushedAnimPlaying()) ||
               (uiCancelButton && uiCancelButton->IsPushedAnimPlaying());
    };
    // Showing the push fires the button again; `isEvent` swallows that.
    if (isPushShowing()) {
        co_await WaitWhile(isPushShowing);
    } else if (currentPushEventType == PushEventType::OK && uiOkButton) {
        // The button hasn't shown its push, for instance after `Cancel()`, so it is played now.
        // `OutArea` and `None` match neither branch and go straight to the closing animation.
        co_await uiOkButton->PlayPushedAnimCoroutine(true);
    } else if (currentPushEventType == PushEventType::Cancel && uiCancelButton) {
        co_await uiCancelButton->PlayPushedAnimCoroutine(true);
    }
    co_await PlayToEnd(animator, GenericPopUpCloseAnimName);
}

}  // namespace Corvalen
