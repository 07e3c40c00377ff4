/*
 * Blends the named bones from springs to animation when the clip starts, and back when it stops.
 * Each way is a routine that moves the dynamic ratio frame by frame.
 */
#include "game/timeline/characters/spring_bone_activation.h"

#include "engine/base/time.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void SpringBoneActivationParameter::Describe(Fields& fields) {
    fields("boneNameList", boneNameList);
    fields("startBlendTime", startBlendTime);
    fields("endBlendTime", endBlendTime);
}

void SpringBoneActivationBehaviour::Act(Playable&) {
    if (!bound) return;
    bound->SetAnimatedBones(parameter->boneNameList);
    StartRoutine(BlendRatio(1, 0, parameter->startBlendTime));
    isStarted = true;
}

void SpringBoneActivationBehaviour::OnClipStop(Playable&, const FrameData&) {
    if (isStarted) StartRoutine(EndBlend());
}

void SpringBoneActivationBehaviour::OnGraphStop(Playable&) {
    // No blend here: the bones are given back at once.
    if (bound) bound->SetAnimatedBones({});
}

// The first frame's delta counts already: from 1 to 0 in 0.5 seconds with frames of 0.125, the
// ratios are 0.75, 0.5, 0.25 and then exactly 0. With zero seconds the loop is skipped, so nothing
// is divided by zero.
Routine SpringBoneActivationBehaviour::BlendRatio(float from, float to, float seconds) {
    for (float elapsed = Time::DeltaTime(); bound && elapsed < seconds; elapsed += Time::DeltaTime()) {
        bound->SetDynamicRatio(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    if (bound) bound->SetDynamicRatio(to);
}

Routine SpringBoneActivationBehaviour::EndBlend() {
    // The bones stay listed as animated until the ratio has reached 1.
    co_await BlendRatio(0, 1, parameter->endBlendTime);
    if (bound) bound->SetAnimatedBones({});
}

}  // namespace Corvalen::TimelineAction
