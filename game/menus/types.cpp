/*
 * Hands the menu component types, together with the button colour asset, to the type registry in a
 * single call.
 */
#include "game/menus/types.h"

#include "engine/assets/type_registry.h"
#include "game/menus/generic_cursor.h"
#include "game/menus/language_change_pop_up.h"
#include "game/menus/safe_area_ui.h"
#include "game/menus/ui_button_color_selector.h"
#include "game/menus/ui_button_event_trigger.h"
#include "game/menus/ui_front_information.h"
#include "game/menus/ui_game_mode_information.h"
#include "game/menus/ui_label_component.h"
#include "game/menus/ui_stick_2d.h"
#include "game/menus/ui_up_down_button_controller.h"
#include "game/menus/ui_vr_image_selector.h"

namespace Corvalen {

// The directive inside the body lets types of `Common` stand unqualified beside those of
// `Corvalen`, without opening that namespace to the rest of the file.
void RegisterMenusTypes(Engine::TypeRegistry& types) {
    using namespace Common;
    types.Add<ListSelectWindow, GenericPopUp, LanguageChangePopUp, GenericCursor>();
    types.Add<UIButtonComponent, UIButtonColorSelector, UIButtonEventTrigger, UIUpDownButtonController,
              UIUpDownButtonComponent, Data::ScriptableButtonColorData>();
    types.Add<UIStick2D, UIFrontInformation, UIGameModeInformation, UIVRImageSelector, UIVRRawImageSelector, SafeAreaUI,
              UILabelComponent>();
}

}  // namespace Corvalen
