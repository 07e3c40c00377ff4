#pragma once

#include <string>

#include "game/gaze/props/bonfire_controller.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct BurstBonfireParameter {
    Engine::Vector3 burstPosOffset{};
    Engine::Vector3 burstAngles{-90, 0, 0};
    Engine::Vector3 burstScale{0.5f};
    std::string fireSparkName;        ///< A child of the burst effect.
    float emissionRateOverTime = 30;  ///< Of that child, per second.

    void Describe(Engine::Fields& fields);
};

/// Makes the fire flare up in a shape of its own, and gives it back its usual one when the clip stops.
class BurstBonfireBehaviour final : public ParameterBehaviour<BurstBonfireParameter>,
                                    public Bound<ModelController::BonfireController> {
public:
    void OnClipStop(Engine::Playable&, const Engine::FrameData&) override { Restore(); }
    void OnGraphStop(Engine::Playable&) override { Restore(); }

private:
    void Act(Engine::Playable& playable) override;
    void Restore();

    Engine::Ref<Engine::ParticleSystem> fireSparkParticle;
    float defaultFireSparkEmission = 0;
    Engine::Vector3 defaultBurstPosition{};
    Engine::Vector3 defaultBurstAngles{};
    Engine::Vector3 defaultBurstScale{};
    bool isBursted = false;
};

class BurstBonfireClip final : public ParameterClip<BurstBonfireBehaviour> {};
class BurstBonfireMixerBehaviour final : public BindingMixer<BurstBonfireBehaviour> {};
class BurstBonfireTrack final : public ActionTrack<BurstBonfireClip, BurstBonfireMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
