/*
 * Binds the colour table and its entries to the field names under which the asset system knows
 * them.
 */
#include "game/menus/scriptable_button_color_data.h"

#include "engine/assets/fields.h"

namespace Corvalen::Data {

void ScriptableButtonColorData::ButtonColorData::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("color", color);
}

void ScriptableButtonColorData::Describe(Engine::Fields& fields) {
    fields("buttonColorDataList", buttonColorDataList);
}

}  // namespace Corvalen::Data
