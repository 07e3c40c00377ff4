#pragma once

#include "engine/scene/component.h"

namespace Corvalen::ModelController {

class ActiveObjectCondition;
class GazedAtTransparentRimlight;

/// A trail of footprints that shows while gazed. One that appears during play first shows itself for a few seconds, or
/// for good while the tutorial has not yet led to the lake.
class FootstepsController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void BeginRelease();
    void ContinueRelease();
    void HandOverToGaze();

    Engine::Ref<GazedAtTransparentRimlight> moveTargetEvent;
    bool isAlwaysEnable = false;
    Engine::Ref<ActiveObjectCondition> activeObjectCondition;
    float viewTimeOnRelease = 4;  ///< Scaled seconds.

    bool startObjectActive = true;
    bool isReleasePlaying = false;
    bool isReleaseFinish = false;
    float currentViewTimeOnRelease = 0;
};

}  // namespace Corvalen::ModelController
