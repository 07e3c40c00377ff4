/*
 * Starts a bonfire's burst with the clip's offset, angles, scale and spark rate, and puts the
 * former values back when the clip or the graph stops. Act saves the present values before it
 * overwrites them, and Restore writes the saved ones, so Restore does nothing until Act has run to
 * its end.
 */
#include "game/timeline/characters/burst_bonfire.h"

#include "engine/render/particle_system.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void BurstBonfireParameter::Describe(Fields& fields) {
    fields("burstPosOffset", burstPosOffset);
    fields("burstAngles", burstAngles);
    fields("burstScale", burstScale);
    fields("fireSparkName", fireSparkName);
    fields("emissionRateOverTime", emissionRateOverTime);
}

void BurstBonfireBehaviour::Act(Playable&) {
    if (!bound) return;
    defaultBurstPosition = bound->GetBurstPosition();
    defaultBurstAngles = bound->GetBurstAngles();
    defaultBurstScale = bound->GetBurstScale();

    // An empty path would find the burst effect itself.
    const std::string& sparkName = parameter->fireSparkName;
    const Ref<Transform> spark = sparkName.empty() ? nullptr : bound->BurstEffect()->GetTransform()->Find(sparkName);
    fireSparkParticle = spark ? spark->GetComponent<ParticleSystem>() : nullptr;
    if (fireSparkParticle) {
        // The rate must be read before it is overwritten, since Restore needs the old one.
        defaultFireSparkEmission = fireSparkParticle->EmissionRateOverTime();
        fireSparkParticle->SetEmissionRateOverTime(parameter->emissionRateOverTime);
    }

    // The offset is added to the present position, while angles and scale replace theirs: (0, 1,
    // 0) with an offset of (0, 0.5, 0) gives (0, 1.5, 0).
    bound->SetBurstPosition(defaultBurstPosition + parameter->burstPosOffset);
    bound->SetBurstAnglesAndScale(parameter->burstAngles, parameter->burstScale);
    bound->ForceBurst();
    isBursted = true;
}

void BurstBonfireBehaviour::Restore() {
    if (!isBursted || !bound || !bound->BurstEffect()) return;
    bound->SetBurstPosition(defaultBurstPosition);
    bound->SetBurstAnglesAndScale(defaultBurstAngles, defaultBurstScale);
    if (fireSparkParticle) fireSparkParticle->SetEmissionRateOverTime(defaultFireSparkEmission);
}

}  // namespace Corvalen::TimelineAction
