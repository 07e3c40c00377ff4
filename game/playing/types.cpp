/*
 * Registers the playing scene's components, and the data class of its phone messages, with the
 * type registry. The calls form groups: the scene itself, its field, the device scalers and
 * offsets, the player, the phone and the pause menu. The classes are named only as template
 * arguments, so nothing is created here, and a class left out of these calls is not registered by
 * this function.
 */
#include "game/playing/types.h"

#include "engine/assets/type_registry.h"
#include "game/playing/ending_vr_guidance.h"
#include "game/playing/field/device_scalers.h"
#include "game/playing/field/environment_light_settings.h"
#include "game/playing/field/event_bgm_controller.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/field/field_lighting.h"
#include "game/playing/field/ground_conroller.h"
#include "game/playing/field/map_controller.h"
#include "game/playing/field/wave_conroller.h"
#include "game/playing/pause/pause_menu_window.h"
#include "game/playing/pause/pause_window_action_component.h"
#include "game/playing/pause/pause_window_controller.h"
#include "game/playing/phone/op_phone_message_scene_controller.h"
#include "game/playing/phone/phone_message.h"
#include "game/playing/phone/phone_message_manager.h"
#include "game/playing/phone/phone_message_talk_unit.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_material_changer.h"
#include "game/playing/player/player_model_controller.h"
#include "game/playing/player/player_phone_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"
#include "game/playing/playing_scene_controller.h"
#include "game/playing/subtitles_controller.h"

namespace Corvalen {

// The using directives stay inside the body, so the short names from the three namespaces do not
// reach the rest of the file. A class added to a call here also needs its header included above.
void RegisterPlayingTypes(Engine::TypeRegistry& types) {
    using namespace Field;
    using namespace ModelController;
    using namespace Player;

    types.Add<PlayingSceneController, SubtitlesController, EndingVRGuidance>();
    types.Add<FieldController, EnvironmentLightSettings, LightmapAttachment, ShadowQualityController,
              VRLightingController, EventBGMController, MapController, WaveConroller, GroundConroller>();
    types.Add<VRPlayerCameraOffset, StandFootStepController, VRCameraScaler, VRFieldScaler, VRObjectOffset,
              VRObjectScaler, VRScreenScaler, SelfyCameraRenderTextureScaler>();
    types.Add<PlayerController, TitlePlayAreaController, PlayerUICanvasController, PlayerModelController,
              PlayerMaterialChanger, PlayerPhoneController>();
    // `Data` is not among the opened namespaces, hence the qualified name. Timeline clips refer to
    // this type through an `AssetRef`, so it is registered beside the components that show it.
    types.Add<Data::PhoneMessageData, PhoneMessage, PhoneMessage2D, PhoneMessageManager, PhoneMessageTalkUnit,
              OPPhoneMessageSceneController>();
    types.Add<PauseMenuWindow, PauseWindowController, PauseWindowActionComponent>();
}

}  // namespace Corvalen
