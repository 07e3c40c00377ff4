#pragma once

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Corvalen {

/// The banner that announces the game mode. Its template is "Prefabs/UI/UIGameModeInformation".
class UIGameModeInformation : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fades in, then goes on as `Hide`.
    void View();
    /// Stays a while, fades out and destroys the banner.
    void Hide();

private:
    Engine::Routine ViewCoroutine();
    Engine::Routine DestroyCoroutine();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> text;
    // Unscaled seconds of fading in, staying and fading out.
    float viewTime = 0.5f;
    float viewingTime = 2;
    float destroyTime = 0.5f;
};

}  // namespace Corvalen
