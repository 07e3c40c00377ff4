#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Corvalen::EngineLibrary {
class AudioAmbientControlUnit;
}

namespace Corvalen::ModelController {

/// Once an animator's integer has reached a value, moves it on when an ambient sound is heard playing or silent.
class ChangeAnimatorParameterByAmbient : public Engine::Component {
public:
    /// Fires at most once.
    class AmbientParameter {
    public:
        enum class AmbientState { Play = 0, Stop = 1 };

        void Describe(Engine::Fields& fields);

        AmbientState ActionState() const { return actionState; }
        /// The value that the animator's integer takes on firing.
        int SetParameterValue() const { return setParameterValue; }
        /// Deactivated on firing.
        const std::vector<Engine::Ref<Engine::GameObject>>& WithInActiveObject() const { return withInActiveObject; }
        bool IsProcessEnd() const { return isProcessEnd; }
        void SetIsProcessEnd(bool value) { isProcessEnd = value; }

    private:
        AmbientState actionState = AmbientState::Play;
        int setParameterValue = 0;
        std::vector<Engine::Ref<Engine::GameObject>> withInActiveObject;
        bool isProcessEnd = false;
    };

    void Describe(Engine::Fields& fields) override;

protected:
    void Update() override;

private:
    Engine::Ref<EngineLibrary::AudioAmbientControlUnit> ambientUnit;
    Engine::Ref<Engine::Animator> targetAnimator;
    std::string animatorKeyName;
    int startCheckParameterValue = 0;
    std::vector<AmbientParameter> actionAmbientParameterList;
    bool isCheck = false;
};

}  // namespace Corvalen::ModelController
