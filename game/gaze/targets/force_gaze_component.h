#pragma once

#include "engine/scene/component.h"
#include "game/gaze/targets/object_action.h"

namespace Corvalen::ModelController {

/// While its condition holds, the player can gaze only at objects with this object's name (or another forced one).
class ForceGazeComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void CheckCondition();

protected:
    void Start() override;

private:
    ObjectAction::ActionCondition condition;
    bool isDeleteAfterEvent = false;  ///< Deactivate the object when the condition stops holding.
    bool isEnable = false;
};

}  // namespace Corvalen::ModelController
