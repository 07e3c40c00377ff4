/*
 * Hands the shared parts of a title to TitleSceneController::SetUpWindows, which passes the
 * animator and the animation names on to each window. Awake finds the raycaster and the animator;
 * the other members are authored through Describe.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace Engine

namespace Corvalen {

class TitleVRGuidance;

/// The root of a title template: what its windows share.
class TitleWindow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Canvas>& UICanvas() const { return uiCanvas; }
    const Engine::Ref<Engine::GraphicRaycaster>& UICanvasRaycaster() const { return uiCanvasRaycaster; }
    const Engine::Ref<TitleVRGuidance>& GetTitleVRGuidance() const { return vrGuidance; }
    const Engine::Ref<Engine::CanvasGroup>& TitleCanvasGroup() const { return titleCanvasGroup; }
    const Engine::Ref<Engine::Animator>& GetAnimator() const { return animator; }
    const std::string& OpenAnimName() const { return openAnimName; }
    const std::string& DefaultAnimName() const { return defaultAnimName; }
    const std::string& CloseAnimName() const { return closeAnimName; }

private:
    void Awake() override;

    Engine::Ref<Engine::Canvas> uiCanvas;
    // Found on uiCanvas by Awake; SetUpWindows enables it for the flat title only.
    Engine::Ref<Engine::GraphicRaycaster> uiCanvasRaycaster;
    Engine::Ref<TitleVRGuidance> vrGuidance;
    Engine::Ref<Engine::CanvasGroup> titleCanvasGroup;
    std::string openAnimName = "Menu_Open";
    // While empty, no animation follows a window's opening.
    std::string defaultAnimName;
    std::string closeAnimName = "Menu_Close";
    // May be empty, in which case the windows skip their animations.
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Corvalen
