/*
 * Enters the timeline's types in the registry, so that content can use them. For the kinds built
 * on `ActionTrack`, the track alone is listed, because it creates its own clips and mixer. Two
 * components and one shorthand stand among the tracks, since content names these directly too. A
 * new kind of track needs its header above and an entry in the function below.
 */
#include "game/timeline/types.h"

#include "engine/assets/type_registry.h"
#include "game/timeline/audio/change_ambient_spatial_blend.h"
#include "game/timeline/audio/change_bgm.h"
#include "game/timeline/audio/play_ambient.h"
#include "game/timeline/audio/play_audio.h"
#include "game/timeline/audio/set_wave_volume.h"
#include "game/timeline/audio/stop_ambient.h"
#include "game/timeline/camera_capture.h"
#include "game/timeline/characters/burst_bonfire.h"
#include "game/timeline/characters/change_player_animation.h"
#include "game/timeline/characters/disable_lip_sync.h"
#include "game/timeline/characters/dont_reset_blink.h"
#include "game/timeline/characters/look_player.h"
#include "game/timeline/characters/set_animator_parameter.h"
#include "game/timeline/characters/set_default_animation.h"
#include "game/timeline/characters/spring_bone_activation.h"
#include "game/timeline/flow/achievement.h"
#include "game/timeline/flow/change_gazed_at_info.h"
#include "game/timeline/flow/pause_and_resume.h"
#include "game/timeline/flow/scene_change.h"
#include "game/timeline/flow/set_action_progress.h"
#include "game/timeline/flow/tracking_reset.h"
#include "game/timeline/flow/view_choice.h"
#include "game/timeline/lip_sync_component.h"
#include "game/timeline/lip_sync_track.h"
#include "game/timeline/screen/fade_screen.h"
#include "game/timeline/screen/line_shorthand.h"
#include "game/timeline/screen/subtitles.h"
#include "game/timeline/timeline_controller.h"

namespace Corvalen {

void RegisterTimelineTypes(Engine::TypeRegistry& types) {
    using namespace TimelineAction;
    types.Add<PlayAudioTrack, PlayAmbientTrack, StopAmbientTrack, ChangeAmbientSpatialBlendTrack, SetWaveVolumeTrack,
              ChangeBGMTrack>();
    // `LineShorthand` is no track: it expands into a `Subtitles` clip and either a `LipSync` or a
    // `PlayAudio` clip, so it relies on those kinds being registered as well.
    types.Add<FadeScreenTrack, FadeBackScreenTrack, SubtitlesTrack, LineShorthand>();
    types.Add<ChangePlayerAnimationTrack, SetDefaultAnimationTrack, SetAnimatorParameterTrack, DisableLipSyncTrack,
              DontResetBlinkTrack, LookPlayerTrack, SpringBoneActivationTrack, BurstBonfireTrack>();
    types.Add<PauseAndResumeTrack, SetActionProgressTrack, ChangeGazedAtInfoTrack, ViewChoiceTrack, SceneChangeTrack,
              AchievementTrack, TrackingResetTrack>();
    types.Add<CameraCaptureTrack, TimelineController>();
    // The track moves no mouth itself. It plays the voice on the source that the component listens
    // to, so a speaking character uses both.
    types.Add<EngineLibrary::LipSync::LipSyncTrack, EngineLibrary::LipSync::LipSyncComponent>();
}

}  // namespace Corvalen
