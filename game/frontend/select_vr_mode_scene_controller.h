#pragma once

#include "engine/scene/component.h"

namespace Corvalen {

class GenericPopUp;

/// Asks whether to play with a viewer, sets the play mode from the answer and goes on to the title. It sits on a
/// canvas.
class SelectVRModeSceneController : public Engine::Component {
public:
    enum class SceneState { None = 0, Start = 1, Selecting = 2, Exit = 3 };

    void ChangeState(SceneState value) { state = value; }
    void OpenPopup();
    /// Asks again unless a headset is connected.
    Engine::Routine StartVR();
    Engine::Routine StartNoneVR();
    static void SetVRMode(bool vrMode);
    void ChangeSceneToTitle();

    bool IsExitScene() const { return state == SceneState::Exit; }

private:
    void Start() override;
    void Update() override;
    Engine::Routine ClosePopup();

    SceneState state = SceneState::None;
    Engine::Ref<GenericPopUp> genericPopup;
};

}  // namespace Corvalen
