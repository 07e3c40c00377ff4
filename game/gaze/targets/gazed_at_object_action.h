#pragma once

#include <vector>

#include "game/gaze/targets/gazed_at_base_action.h"
#include "game/gaze/targets/object_action.h"

namespace Corvalen::ModelController {

/// The gaze target of characters and objects. It has one list of actions for the normal mode and one for the camera
/// mode, and carries out the first of the list whose conditions held when it last chose.
class GazedAtObjectAction : public GazedAtBaseAction {
public:
    void Describe(Engine::Fields& fields) override;

    const std::vector<ObjectAction>& ActionList() const { return actionList; }
    const std::vector<ObjectAction>& CameraActionList() const { return cameraActionList; }
    /// The entries that were chosen last; null where none held.
    const ObjectAction* CurrentAction() const { return currentAction; }
    const ObjectAction* CurrentCameraAction() const { return currentCameraAction; }

    /// Chooses both actions anew and runs the field's condition checks: at start, and after any decision in the field.
    void SetActionAll();
    /// The decision of a field's first event: no gaze and no sound, and the reticle is left off.
    Engine::Routine ForceStartDecisionActionCoroutine();

protected:
    void Start() override;
    void OnGazedAtAction(bool isGazed) override;
    Engine::Routine StartDecisionActionCoroutine() override;

private:
    /// An action's decision: its own timeline record, or a component in the scene, which may be destroyed meanwhile.
    struct Decision {
        IDecisionActionComponent* Get() const { return timeline ? timeline : script.Get(); }

        TimelineActionComponent* timeline = nullptr;
        Engine::Ref<IDecisionActionComponent> script;
    };

    static ObjectAction* FindAction(std::vector<ObjectAction>& list);
    /// Fills a pair of slots from the action, or clears them when that is null.
    void SetAction(ObjectAction* targetAction, Engine::Ref<IGazedAtActionComponent>& targetGazedAt,
                   Decision& targetDecision);

    Engine::Routine NormalDecisionCoroutine();
    Engine::Routine CameraDecisionCoroutine();
    /// Runs the decision, then waits until the player has left the event mode.
    Engine::Routine CarryOut(Decision chosen);
    static Engine::Routine WaitDecisionSe();
    static Engine::Routine WaitDefaultAnimationFor(Decision chosen);
    /// The buttons of the pause window leave the player's action state alone.
    bool IsPauseWindowDecision() const;
    void ChooseActionsInField();

    std::vector<ObjectAction> actionList;
    std::vector<ObjectAction> cameraActionList;
    // Entries of the two lists, or null.
    ObjectAction* currentAction = nullptr;
    ObjectAction* currentCameraAction = nullptr;
    Engine::Ref<IGazedAtActionComponent> targetGazedAtAction;
    Decision targetDecisionAction;
    Engine::Ref<IGazedAtActionComponent> targetGazedAtCameraAction;
    Decision targetDecisionCameraAction;
};

}  // namespace Corvalen::ModelController
