/*
 * Fits a highlight frame over a button by copying that button's rectangle, and switches its image
 * on or off. `Create` leaves a new frame hidden under its parent; from then on `SetButton` drives
 * it, going through `Begin` or `End` and then `SetCursorTransform`. The stored parent lets the
 * frame return after `SetParent` has moved it elsewhere.
 */
#include "game/menus/generic_cursor.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/resource_manager.h"
#include "game/menus/list_select_window.h"
#include "game/menus/list_select_window_manager.h"

using namespace Engine;
using namespace Common;

namespace Corvalen {

Ref<GenericCursor> GenericCursor::Create(const Ref<Transform>& parent) {
    const auto object = Instantiate(ResourceManager::Instance()->LoadResource<Template>(prefabPath), parent);
    const auto cursor = object ? object->GetComponent<GenericCursor>() : nullptr;
    if (!cursor) return {};
    cursor->baseTransform = parent;
    cursor->End();
    return cursor;
}

void GenericCursor::Describe(Fields& fields) {
    fields("image", image);
    fields("animator", animator);
}

void GenericCursor::Begin() {
    if (image) image->SetEnabled(true);
    if (animator) animator->Play(PointerLineStartAnimName);
}

void GenericCursor::End() {
    if (image) image->SetEnabled(false);
}

void GenericCursor::SetButton(const Ref<UIButtonComponent>& button) {
    if (!button) return;
    if (button->UseCursor()) {
        Begin();
    } else {
        End();
    }
    // A hidden frame is moved too, so it already lies on the button if `Begin` is called later.
    SetCursorTransform(button->GetRectTransform());
}

void GenericCursor::SetButton(int index) {
    // Windows that take no input are skipped, and the first button with this index wins. Without a
    // match the cursor keeps its place and visibility.
    for (const auto& window : ListSelectWindowManager::Instance()->WindowList()) {
        if (!window || !window->CanInput()) continue;
        for (const auto& button : window->ButtonList()) {
            if (button && button->Index() == index) return SetButton(button);
        }
    }
}

void GenericCursor::SetCursorTransform(const Ref<RectTransform>& buttonTrans) {
    if (!buttonTrans) return;
    const auto rect = RectTransform::Of(GetGameObject());
    // A rectangle's position is that of its pivot, so the frame covers the button only if both
    // pivots agree.
    rect->SetPivot(buttonTrans->Pivot());
    rect->SetSizeDelta(buttonTrans->Size());
    GetTransform()->SetPosition(buttonTrans->GetTransform()->Position());
    GetTransform()->SetLocalScale(buttonTrans->GetTransform()->LocalScale());
}

void GenericCursor::SetParent(const Ref<Transform>& trans) {
    GetTransform()->SetParent(trans);
}

void GenericCursor::ResetParent() {
    if (baseTransform) SetParent(baseTransform);
}

void GenericCursor::Release() {
    Destroy(GetGameObject());
}

}  // namespace Corvalen
