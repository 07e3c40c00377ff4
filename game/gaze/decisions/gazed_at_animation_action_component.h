#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/gaze/action_components.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Corvalen::ModelController {

class BaseModelController;

/// Raises an integer parameter of some animators while the gaze rests on the target or on one of its front colliders.
/// The animators' own transitions make the visible change.
class GazedAtAnimationActionComponent : public Engine::Component, public IGazedAtActionComponent {
public:
    class AnimationChange {
    public:
        void Describe(Engine::Fields& fields);

        void Initialize();
        void NextState() { SetProgress(currentProgress + 1); }
        void BackState() { SetProgress(currentProgress - 1); }
        void ResetState() { SetProgress(0); }
        bool IsPlaying() const;
        void PlayInAnimation() const { Play(inAnimationStateName); }
        void PlayOutAnimation() const { Play(outAnimationStateName); }

    private:
        void SetProgress(int progress);
        void Play(const std::string& stateName) const;

        Engine::Ref<Engine::Animator> targetAnimator;  ///< The model controller's by default.
        std::string inAnimationStateName;
        std::string outAnimationStateName;
        std::string stateParameter;
        Engine::Ref<BaseModelController> modelController;
        int currentProgress = 0;
    };

    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    void OnGazedAtAction(bool isGazed) override;

protected:
    void Update() override;

private:
    bool IsGazeOnFrontCollider() const;
    /// False while a decision holds the step where it is.
    bool FollowFrontColliders();
    void Step(bool isForward);
    Engine::Routine PlayOutAnimationCoroutine(AnimationChange change);

    std::vector<AnimationChange> targetAnimationList;
    bool isFirstOutAnimation = true;
    std::vector<Engine::Ref<Engine::Collider>> frontColliderList;

    bool isInitialized = false;
    bool isOtherColliderOn = false;
    bool isDoneOverrideAnimation = false;
    bool isGazed = false;
};

}  // namespace Corvalen::ModelController
