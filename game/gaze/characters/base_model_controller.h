#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Corvalen::ModelController {

class IModelController {
public:
    virtual ~IModelController() = default;
    virtual void ChangeAnimation(const std::string& stateName) = 0;
    virtual void ChangeAnimation(const std::string& stateName, int layer) = 0;
};

/// Plays the states of an animated model and remembers the last one, so that the model can return to it.
class BaseModelController : public Engine::Component, public IModelController {
public:
    enum class LayerName { DefaultLayer = 0, FaceLayer = 1 };

    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Animator>& GetAnimator() const { return animator; }
    const std::vector<Engine::Ref<BaseModelController>>& SubModelController() const { return subModelController; }

    void ChangeAnimation(const std::string& stateName) override { ChangeAnimation(stateName, 0); }
    /// Plays the state from its start.
    void ChangeAnimation(const std::string& stateName, int layer) override;
    void StopAnimation();
    /// Clears the blend shapes and replays the second idle state, if one is registered, or else the last state asked
    /// for; then the same for the attached models.
    void RestartAnimation();

protected:
    /// The hash of the registered second idle state, or 0.
    int SecondStateHash() const;

    Engine::Ref<Engine::Animator> animator;

private:
    std::vector<Engine::Ref<BaseModelController>> subModelController;
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> resetBlendShapeWeightRenderer;
    std::string currentStateName;
    int currentLayer = 0;
};

}  // namespace Corvalen::ModelController
