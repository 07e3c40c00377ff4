/*
 * Fits the title's shared background to the window that opens. Objects hidden for the last window
 * come back, those listed for the new one are hidden, and the image takes the window's sprite and
 * colour or the defaults. `objectList` and `isBackgroundDefault` carry the state from one call to
 * the next.
 */
#include "game/frontend/title_background_selector.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Corvalen {

using namespace Engine;

void TitleBackgroundSelector::BackgroundInfo::Describe(Fields& fields) {
    fields("windowType", windowType);
    fields("color", color);
    fields("sprite", sprite);
}

void TitleBackgroundSelector::HideObject::Describe(Fields& fields) {
    fields("objList", objList);
    fields("windowType", windowType);
}

void TitleBackgroundSelector::Describe(Fields& fields) {
    fields("backgroundImage", backgroundImage);
    fields("defaultSprite", defaultSprite);
    fields("defaultColor", defaultColor);
    fields("isObjectDefault", isObjectDefault);
    fields("backgroundInfoList", backgroundInfoList);
    fields("hideObjectList", hideObjectList);
}

void TitleBackgroundSelector::Awake() {
    if (!backgroundImage) backgroundImage = GetComponent<Image>();
}

void TitleBackgroundSelector::SetBackgroundInfo(TitleWindowType type) {
    // Showing must come before hiding: an object listed for both the old and the new window would
    // otherwise end up visible.
    for (const auto& object : objectList) object->SetActive(true);
    objectList.clear();
    if (const auto hidden = std::ranges::find(hideObjectList, type, &HideObject::WindowType);
        hidden != hideObjectList.end()) {
        objectList = hidden->ObjList();
    }
    for (const auto& object : objectList) object->SetActive(false);

    const auto info = std::ranges::find(backgroundInfoList, type, &BackgroundInfo::WindowType);
    const bool isDefault = info == backgroundInfoList.end();
    // The flag starts as true, so the image keeps its initial look until a window with an entry
    // opens. The defaults are written only on the way back from such a window.
    if (isDefault && isBackgroundDefault) return;
    backgroundImage->SetSprite(isDefault ? defaultSprite : info->GetSprite());
    backgroundImage->SetColor(isDefault ? defaultColor : info->GetColor());
    isBackgroundDefault = isDefault;
}

}  // namespace Corvalen
