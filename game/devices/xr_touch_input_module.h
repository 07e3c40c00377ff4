#pragma once

#include "engine/ui/events/event_data.h"

namespace Engine {
class Button;
class CanvasGroup;
class EventTrigger;
}  // namespace Engine

namespace Common {
class UIButtonComponent;
}

namespace Corvalen::EngineLibrary::XR {

/// Turns touches into presses of buttons, and works the viewer overlay's two buttons and the back key.
class XRTouchInputModule : public Engine::Component {
public:
    /// Scaled seconds that the close button stays after a tap, outside the headset view.
    static constexpr float CloseButtonViewTime = 5;

    void ViewCloseButton();
    /// Raises the pause request.
    void OnClickCloseButton();
    /// Ignored while a switch runs.
    void SwitchVRMode();
    bool IsOnClickCloseButton() const { return isOnClickCloseButton; }

    /// The button that a touch at this screen position would press; none behind a window that blocks input.
    Engine::Ref<Engine::Button> ButtonAt(Engine::Vector2 position);

private:
    void Start() override;
    void Update() override;

    Engine::Routine InitializeCoroutine();
    void Press();
    void Hold();
    void Release();
    void CloseView();
    Engine::Routine FadeInCloseButton();
    Engine::Routine FadeOutCloseButton();

    Engine::PointerEventData pointer;
    std::vector<Engine::RaycastResult> results;
    Engine::Ref<Engine::Button> cardboardCloseButton;
    Engine::Ref<Engine::CanvasGroup> closeButtonCanvasGroup;
    Engine::RoutineHandle closeButtonFadeOut;
    float closeButtonRemainingTime = 0;
    bool isOnClickCloseButton = false;
    Engine::Ref<Engine::Button> targetButton;
    Engine::Ref<Common::UIButtonComponent> targetUIButton;  ///< In swipe mode only.
    Engine::Ref<Engine::EventTrigger> eventTrigger;
    bool isPushedUIButton = false;
};

}  // namespace Corvalen::EngineLibrary::XR
