/*
 * Turns the safe area from pixels into anchors, doing the work only when the area has changed.
 */
#include "game/menus/safe_area_ui.h"

#include "engine/scene/application.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;

namespace Corvalen {

void SafeAreaUI::Awake() {
    safeAreaTransform = RectTransform::Of(GetGameObject());
}

void SafeAreaUI::SafeAreaUpdate() {
    const Rect safeArea = Screen::SafeArea();
    if (safeArea == newSafeArea) return;
    newSafeArea = safeArea;
    // Anchors are fractions of the screen: on a width of 2000, an area from 100 to 1900 gives 0.05
    // and 0.95.
    safeAreaTransform->SetAnchorMin(safeArea.Min() / Screen::Size());
    safeAreaTransform->SetAnchorMax(safeArea.Max() / Screen::Size());
}

}  // namespace Corvalen
