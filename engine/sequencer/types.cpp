/*
 * Makes the sequencer's types known to the registry, through which the timeline reader finds kinds
 * of clips by name.
 */
#include "engine/sequencer/types.h"

#include "engine/assets/type_registry.h"
#include "engine/sequencer/animation_track.h"
#include "engine/sequencer/playable_director.h"
#include "engine/sequencer/simple_tracks.h"

namespace Engine {

void RegisterSequencerTypes(TypeRegistry& types) {
    // `WaitTrack` here is what makes an authored `Wait` readable.
    types.Add<Timeline, PlayableDirector, AnimationTrack, ActivationTrack, WaitTrack>();
}

}  // namespace Engine
