/*
 * Enters the component classes of the gaze part of the game in the engine's type registry. One
 * function does it all, with a call for each group, and the groups follow the folders of the
 * headers above. A class added to this area needs its header included and its name put in the
 * matching call.
 */
#include "game/gaze/types.h"

#include "engine/assets/type_registry.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "game/gaze/camera/camera_mode_controller.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/camera/ui_camera_capture.h"
#include "game/gaze/characters/auto_eye_blink.h"
#include "game/gaze/characters/base_model_controller.h"
#include "game/gaze/characters/cheek_component.h"
#include "game/gaze/characters/ik_look_at_controller.h"
#include "game/gaze/characters/look_player_component.h"
#include "game/gaze/characters/mini_talk.h"
#include "game/gaze/characters/model_animation_controller.h"
#include "game/gaze/characters/model_audio_controller.h"
#include "game/gaze/characters/model_color_component.h"
#include "game/gaze/characters/state_behaviours.h"
#include "game/gaze/decisions/choice_action_component.h"
#include "game/gaze/decisions/gazed_at_animation_action_component.h"
#include "game/gaze/decisions/scene_change_action_component.h"
#include "game/gaze/decisions/timeline_pause_target_component.h"
#include "game/gaze/decisions/to_ui_event_component.h"
#include "game/gaze/decisions/vr_recenter_action_component.h"
#include "game/gaze/follow_camera.h"
#include "game/gaze/highlights/footsteps_controller.h"
#include "game/gaze/highlights/gazed_at_change_material.h"
#include "game/gaze/props/billboard.h"
#include "game/gaze/props/bonfire_controller.h"
#include "game/gaze/props/change_active_object_by_time_zone.h"
#include "game/gaze/props/change_animator_parameter_by_ambient.h"
#include "game/gaze/props/radio_audio_controller.h"
#include "game/gaze/props/squirrel_controller.h"
#include "game/gaze/reticle_pointer.h"
#include "game/gaze/targets/active_object_condition.h"
#include "game/gaze/targets/force_gaze_component.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/gaze/tutorial/tutorial_event.h"
#include "game/gaze/tutorial/tutorial_look_at_controller.h"
#include "game/gaze/tutorial/tutorial_voice_controller.h"
#include "game/gaze/tutorial/tutorial_window_component.h"

namespace Corvalen {

void RegisterGazeTypes(Engine::TypeRegistry& types) {
    using namespace ModelController;
    // The using directive above is confined to this function, so the ModelController names do not
    // spill into the rest of Corvalen.
    types.Add<FollowCamera, ReticlePointer>();
    // Some classes have no header of their own name, such as UICameraModeController here, so look
    // for the class and not for a file.
    types.Add<CameraCancelActionComponent, UICameraModeController, CameraModeController, ToCameraModeActionComponent,
              UICameraCapture>();
    // LookPlayerComponent is the type that TutorialLookAtController refers to in its authored
    // field.
    types.Add<AutoEyeBlink, BaseModelController, CheekComponent, IKLookAtController, LookPlayerComponent, MiniTalk,
              ModelAnimationController, ModelAudioController, ModelColorComponent, DontBlinkStateBehaviour,
              SecondStateRegisterBehaviour, WaitMotionStateBehaviour>();
    // TimelineActionComponent is not in this list; ObjectAction holds one by value and describes
    // it as one of its fields.
    types.Add<ChoiceActionComponent, GazedAtAnimationActionComponent, SceneChangeActionComponent,
              TimelinePauseTargetComponent, ToUIEventComponent, VRRecenterActionComponent>();
    types.Add<FootstepsController, GazedAtOutline, GazedAtTransparentRimlight>();
    types.Add<Billboard, BonfireController, ChangeActiveObjectByTimeZone, ChangeAnimatorParameterByAmbient,
              RadioAudioController, SquirrelController>();
    // ObjectAction and its conditions are plain values inside GazedAtObjectAction's lists, not
    // components, and so have no entry.
    types.Add<ActiveObjectCondition, ForceGazeComponent, GazedAtObjectAction>();
    // TutorialEvent gets its TutorialWindowComponent from an object created from a prefab, so the
    // window needs an entry as much as the components placed in a field.
    types.Add<TutorialEvent, TutorialLookAtController, TutorialVoiceController, TutorialWindowComponent>();
}

}  // namespace Corvalen
