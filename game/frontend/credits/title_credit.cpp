/*
 * Runs the credits window: it hangs the credits in a scroll view, glides through them on request
 * and hands over to the title menu on return. A scroll call only records a start, a target and a
 * fresh clock; Update then moves the view a little each frame until the time is up. Show and Hide
 * move the window and switch the component, not the object, on and off, and OnEnable rewinds the
 * list to the top.
 */
#include "game/frontend/credits/title_credit.h"

#include <numeric>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void TitleCredit::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("titleMenu", titleMenu);
    fields("contentsPrefab", contentsPrefab);
    fields("scrollRect", scrollRect);
    fields("scrollHandle", scrollHandle);
    fields("pcVerScrollViewHeight", pcVerScrollViewHeight);
    fields("iPadVerScrollViewPositionY", iPadVerScrollViewPositionY);
    fields("iPadVerScrollViewHeight", iPadVerScrollViewHeight);
    fields("scrollRate", scrollRate);
    fields("pageScrollRate", pageScrollRate);
    fields("mobilePrivacyPolicyButton", mobilePrivacyPolicyButton);
    fields("scrollTime", scrollTime);
    fields.Operation("PushReturnButton", this, &TitleCredit::PushReturnButton);
    fields.Operation("PushPolicyButton", this, &TitleCredit::PushPolicyButton);
    fields.Operation("ScrollUp", this, &TitleCredit::ScrollUp);
    fields.Operation("ScrollDown", this, &TitleCredit::ScrollDown);
    fields.Operation("ScrollLeft", this, &TitleCredit::ScrollLeft);
    fields.Operation("ScrollRight", this, &TitleCredit::ScrollRight);
    fields.Operation("SetDownButton", this, &TitleCredit::SetDownButton);
}

void TitleCredit::Awake() {
    TitleWindowBase::Awake();
    if (scrollRect->Content()) Destroy(scrollRect->Content()->GetGameObject());
    // The scroll view has to be pointed at the new copy, because the content it was authored with
    // has just been destroyed.
    scrollRect->SetContent(RectTransform::Of(Instantiate(contentsPrefab, scrollRect->Viewport()->GetTransform())));
    // Until the end of the list is reached, down from the handle leads back to the handle itself,
    // which keeps the cursor on it.
    downButton = scrollHandle;
    SetShown(mobilePrivacyPolicyButton, true);
}

void TitleCredit::Show() {
    GetTransform()->SetLocalPosition({});
    GetTransform()->SetLocalScale(Vector3(1));
    SetEnabled(true);
}

void TitleCredit::Hide() {
    GetTransform()->SetLocalPosition(evacuationPosition);
    GetTransform()->SetLocalScale(evacuationScale);
    SetEnabled(false);
}

void TitleCredit::OnEnable() {
    scrollRect->SetVerticalNormalizedPosition(1);
    scrollCurrentPosition = scrollDestPosition = 1;
    // Drops a glide that was cut off by hiding; Update would otherwise carry on with it and pull
    // the view away from the top.
    isScroll = false;
    if (PCReturnButton() && CurrentButton() == PCReturnButton()) CurrentButton()->PlayStartAnim();
    SetCurrentButton(startButton);
    TitleWindowBase::OnEnable();
}

Routine TitleCredit::StartOnEnableCoroutine() {
    co_await NextFrame();
}

void TitleCredit::SetScrollPosition(float step) {
    scrollCurrentPosition = scrollRect->VerticalNormalizedPosition();
    // A step during a glide adds to the old target, not to the place reached so far. From 0.5, two
    // quick steps of -0.1 aim at 0.4 and then 0.3, even if the view has only come to 0.46. The
    // clock restarts, so the rest of the way takes the full scrollTime again.
    scrollDestPosition = std::clamp((isScroll ? scrollDestPosition : scrollCurrentPosition) + step, 0.0f, 1.0f);
    currentScrollTime = 0;
    isScroll = true;
}

void TitleCredit::Update() {
    TitleWindowBase::Update();
    if (!isScroll) return;
    currentScrollTime += Time::UnscaledDeltaTime();
    // The flag drops in the frame in which the time runs out, and that frame uses a factor of 1,
    // so the view lands exactly on the target. A scrollTime of 0 jumps there at once without
    // dividing by it.
    isScroll = currentScrollTime < scrollTime;
    scrollRect->SetVerticalNormalizedPosition(
        Lerp(scrollCurrentPosition, scrollDestPosition, isScroll ? currentScrollTime / scrollTime : 1));
}

void TitleCredit::SetDownButton() {
    // The small tolerance lets a position that rounding leaves just above 0 count as the end.
    if (scrollRect->VerticalNormalizedPosition() > 0.00001f) {
        scrollHandle->SetDownButton(downButton);
        scrollHandle->SetOnSelect(true);
    } else if (IsShown(returnButton)) {
        scrollHandle->SetDownButton(returnButton);
    }
}

int TitleCredit::Gcd(int valueA, int valueB) {
    return std::gcd(valueA, valueB);
}

void TitleCredit::PushReturnButton() {
    if (CanPush()) CloseForReturn(titleMenu);
}

void TitleCredit::PushPolicyButton() {
    if (CanPush()) Application::GetHost().OpenURL(BaseProjectDefine::PrivacyPolicyURL);
}

Routine TitleCredit::StartChangeNextWindowCoroutine() {
    // The menu is shown before the wait, so it gets a frame before this coroutine ends.
    titleMenu->Show();
    co_await NextFrame();
}

}  // namespace Corvalen
