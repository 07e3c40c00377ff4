/*
 * Colours an image by looking up its id in a shared table, on waking or when another component
 * asks.
 */
#include "game/menus/ui_button_color_selector.h"

#include "engine/assets/fields.h"
#include "game/core/resource_manager.h"

namespace Common {

void UIButtonColorSelector::Describe(Engine::Fields& fields) {
    Image::Describe(fields);
    fields("id", id);
    fields("autoColorSet", autoColorSet);
}

void UIButtonColorSelector::Awake() {
    Image::Awake();
    if (autoColorSet) SetColor();
}

void UIButtonColorSelector::SetColor() {
    using Corvalen::Data::ScriptableButtonColorData;
    // Loaded on first need and then kept, so later calls search the same table.
    if (!data) data = ResourceManager::Instance()->LoadResource<ScriptableButtonColorData>(ScritablePath);
    if (id == NoneID || !data) return;
    for (const auto& entry : data->ButtonColorDataList()) {
        // The scan does not stop at a match, so the last of duplicate ids wins.
        if (entry.id == id) SetColor(entry.color);
    }
}

}  // namespace Common
