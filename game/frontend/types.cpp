/*
 * Hands the title screen's component classes to the engine's type registry in one call. The
 * classes go in as template arguments, so each must be declared by a header included here,
 * directly or through another one. The five Add calls split the list by area: the title scene, its
 * windows, the birthday, the credits and the options.
 */
#include "game/frontend/types.h"

#include "engine/assets/type_registry.h"
#include "game/frontend/birthday/birthday_ui_controller.h"
#include "game/frontend/credits/credit_contents_controller.h"
#include "game/frontend/credits/credit_parts.h"
#include "game/frontend/credits/title_credit.h"
#include "game/frontend/options/option_controller.h"
#include "game/frontend/options/option_image_quality_settings.h"
#include "game/frontend/options/option_language_settings.h"
#include "game/frontend/options/option_pc_image_quality_settings.h"
#include "game/frontend/options/option_play_mode_settings.h"
#include "game/frontend/options/option_sound_settings.h"
#include "game/frontend/options/option_subtitles_settings.h"
#include "game/frontend/options/option_top.h"
#include "game/frontend/options/option_top_icon.h"
#include "game/frontend/options/sound_volume_set_button.h"
#include "game/frontend/options/title_option.h"
#include "game/frontend/select_vr_mode_scene_controller.h"
#include "game/frontend/title_background_selector.h"
#include "game/frontend/title_field_controller.h"
#include "game/frontend/title_phone_message.h"
#include "game/frontend/title_window.h"
#include "game/frontend/windows/full_screen_touch_window.h"
#include "game/frontend/windows/play_mode_change_controller.h"
#include "game/frontend/windows/title_instructions.h"
#include "game/frontend/windows/title_menu.h"
#include "game/frontend/windows/title_precautions.h"
#include "game/frontend/windows/title_scene_select.h"
#include "game/frontend/windows/title_top.h"
#include "game/frontend/windows/title_vr_guidance.h"

namespace Corvalen {

// The registry is borrowed for the length of the call. A further component needs both a header
// above and a place in one of these lists.
void RegisterFrontendTypes(Engine::TypeRegistry& types) {
    types.Add<TitleSceneController, TitleFieldController, TitleWindow, TitleBackgroundSelector, TitlePhoneMessage,
              SelectVRModeSceneController>();
    // TitlePrecautions, TitleMenu and TitleInstructions derive from TitleWindowBase, which is
    // itself in none of the lists. TitleCall has no entry either, being a namespace of free
    // functions and not a component.
    types.Add<FullScreenTouchWindow, TitlePrecautions, TitleTop, TitleMenu, PlayModeChangeController, TitleSceneSelect,
              TitleVRGuidance, VRGuidanceSelector, TitleInstructions, TitlePS4InstructionReplaceEnterButton>();
    types.Add<BirthdayEventWindow, BirthdayUIController, BirthdaySpriteSelector, BirthdayParticleScaleController>();
    types.Add<TitleCredit, CreditContentsController, CreditDoubleText, CreditMusicPermitText, CreditLineUnitController,
              CreditScrollbar>();
    // OptionTopIcon also serves outside the options: PlayModeChangeController holds one to show
    // the mode.
    types.Add<TitleOption, OptionController, OptionTop, OptionTopIcon, OptionSoundSettings, SoundVolumeSetButton,
              OptionSubtitlesSettings, OptionImageQualitySettings, OptionPCImageQualitySettings, OptionLanguageSettings,
              OptionPlayModeSettings>();
}

}  // namespace Corvalen
