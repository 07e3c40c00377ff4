/*
 * Hands the audio components and the audio data asset to a type registry in one call.
 */
#include "game/core/audio/types.h"

#include "engine/assets/type_registry.h"
#include "game/core/audio/audio_ambient_control_unit.h"
#include "game/core/audio/audio_control_unit.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_se_cache.h"
#include "game/core/audio/scriptable_audio_data.h"

namespace Corvalen {

void RegisterCoreAudioTypes(Engine::TypeRegistry& types) {
    using namespace EngineLibrary;
    // `AudioSourcePool` has no place here: it is a plain member of `AudioSourceManager`, not a
    // component.
    types.Add<AudioManager, AudioSourceManager, AudioControlUnit, AudioSECache, Data::ScriptableAudioData>();
    types.Add<AudioAmbientControlUnit, LakeAudioControlUnit, SceneAmbientSpatialControl>();
}

}  // namespace Corvalen
