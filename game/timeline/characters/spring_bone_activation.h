/*
 * Declares a track that hands spring bones to the animation for a while. The blends run as
 * routines over several frames, so the one begun in OnClipStop goes on after that call returns.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/spring_bones.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SpringBoneActivationParameter {
    std::vector<std::string> boneNameList;
    // In seconds, as is the end time; zero jumps straight to the final ratio.
    float startBlendTime = 0.5f;
    float endBlendTime = 1;

    void Describe(Engine::Fields& fields);
};

/// Hands the named bones from their springs to the animation for the clip's length, blending either way.
class SpringBoneActivationBehaviour final : public ParameterBehaviour<SpringBoneActivationParameter>,
                                            public Bound<Engine::SpringBones> {
public:
    void OnClipStop(Engine::Playable& playable, const Engine::FrameData& frame) override;
    void OnGraphStop(Engine::Playable& playable) override;

private:
    void Act(Engine::Playable& playable) override;
    // Ends early if the bound component goes away; otherwise the last write is exactly the target
    // ratio.
    Engine::Routine BlendRatio(float from, float to, float seconds);
    Engine::Routine EndBlend();

    // Set once Act has found its component, so that a clip stop without a start begins no blend
    // back.
    bool isStarted = false;
};

class SpringBoneActivationClip final : public ParameterClip<SpringBoneActivationBehaviour> {};
class SpringBoneActivationMixerBehaviour final : public BindingMixer<SpringBoneActivationBehaviour> {};
class SpringBoneActivationTrack final
    : public ActionTrack<SpringBoneActivationClip, SpringBoneActivationMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
