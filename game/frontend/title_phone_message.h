#pragma once

#include <functional>

#include "game/frontend/title_scene_controller.h"

namespace Corvalen {

/// The opening chat over the title, and the way from it into play. The pause menu works meanwhile.
class TitlePhoneMessage : public Engine::Component {
public:
    using CameraMode = TitleSceneController::CameraMode;

    void Describe(Engine::Fields& fields) override;

    /// The chat hangs under `target`. In the viewer play mode on the flat title, `showGuidance` is called in place of
    /// requesting the playing scene.
    void StartOPPhoneMessage(CameraMode mode, Engine::Ref<Engine::Transform> target, std::function<void()> showGuidance,
                             Engine::Ref<Engine::Transform> frontCanvas);
    Engine::Routine StartOPPhoneMessageCoroutine();

private:
    void Update() override;
    Engine::Routine PlayChat();
    void EnterPlay();

    float fadeoutTime = 0.75f;
    CameraMode cameraMode = CameraMode::None;
    Engine::Ref<Engine::Transform> targetTransform;
    std::function<void()> vrGuidanceAction;
    Engine::Ref<Engine::Transform> frontCanvasTransform;
    bool isEndPhoneMessage = false;
};

}  // namespace Corvalen
