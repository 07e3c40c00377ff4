#pragma once

#include "engine/base/color.h"
#include "game/core/base_component.h"

namespace Engine {
class Canvas;
class Renderer;
}  // namespace Engine

namespace Common {

class UIOutOfArea;

/// The "_Color" of a screen quad's own material. Without one it reads as opaque black and cannot be set.
Engine::Color GetScreenColor(const Engine::Ref<Engine::Renderer>& quad);
void SetScreenColor(const Engine::Ref<Engine::Renderer>& quad, Engine::Color color);

/// The quads that the fade manager keeps in front of the camera.
class UIFadeScreen : public System::BaseComponent {
public:
    enum class ScreenType { Front = 0, OutOfArea = 1, Back = 2 };

    void Describe(Engine::Fields& fields) override;

    /// Applies the sorting orders.
    void Initialize();

    Engine::Color GetColor(ScreenType screenType) const { return GetScreenColor(GetRenderer(screenType)); }
    /// A clear quad is not drawn: it would change no pixel, yet every pixel of the view would be blended with it.
    void SetColor(ScreenType screenType, Engine::Color color);
    void SetActiveObject(ScreenType screenType, bool enable);
    /// Empty for `OutOfArea`, which draws itself.
    Engine::Ref<Engine::Renderer> GetRenderer(ScreenType screenType) const;

    const Engine::Ref<Engine::Canvas>& RootCanvas() const { return rootCanvas; }
    const Engine::Ref<Engine::Renderer>& FrontFadeRenderer() const { return frontFadeRenderer; }
    const Engine::Ref<Engine::Renderer>& BackFadeRenderer() const { return backFadeRenderer; }
    const Engine::Ref<UIOutOfArea>& GetUIOutOfArea() const { return uiOutOfArea; }

private:
    Engine::Ref<Engine::Canvas> rootCanvas;
    Engine::Ref<Engine::Renderer> frontFadeRenderer;
    Engine::Ref<Engine::Renderer> backFadeRenderer;
    Engine::Ref<UIOutOfArea> uiOutOfArea;
    int frontFadeOrderInLayer = 300;
    int backFadeOrderInLayer = 100;
};

}  // namespace Common
