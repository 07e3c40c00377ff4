#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/gaze/targets/object_action.h"
#include "game/gaze/tutorial/tutorial_window_component.h"

namespace Engine {
class Animator;
class Template;
}  // namespace Engine

namespace Corvalen::ModelController {

/// A hint in the world, shown on a first visit until the player has done what it asks. Its object's animator has the
/// states "Empty", "Start" and "End".
class TutorialEvent : public Engine::Component {
public:
    /// `First` lasts until the first decision and `Camera` until the camera mode; the others never start.
    enum class TutorialType { None = 0, First = 1, Camera = 10, CameraMode = 11, Move = 20 };

    void Describe(Engine::Fields& fields) override;

    /// Whether the player has just decided something.
    static bool IsEventStart();
    void DestroyTutorial();
    /// After the start delay, shows a tip window in the player's view.
    Engine::Routine TutorialCoroutine(TutorialWindowComponent::IconType icon, std::string text);

protected:
    void Start() override;
    void Update() override;

private:
    /// False when that lesson has been learnt.
    bool ExecuteFirstTutorial();
    void ExecuteCameraTutorial();
    void StartTutorialIfNeed();
    bool EndTutorialIfNeed();
    void PlayEmptyWoldTutorial();
    Engine::Routine WorldTutorialCroutine();
    Engine::Routine StopWorldTutorial();

    bool isWorldObject = false;  ///< Has no effect.
    bool isStandPlayer = false;  ///< Show only while the player stands.
    TutorialType tutorialType = TutorialType::None;
    float startWaitTime = 1;
    Engine::AssetRef<Engine::Template> uiTipsPrefab;
    ObjectAction::ActionCondition condition;  ///< When the camera hint may start.

    Engine::Ref<Engine::Animator> tutorialAnimator;
    bool isStarted = false;
    bool isEnding = false;
};

}  // namespace Corvalen::ModelController
