#pragma once

#include <array>
#include <functional>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "game/core/singleton_component.h"

namespace Engine {
class Camera;
}

namespace Common {

class UIFadeScreen;
class UIOutOfArea;

/// Colours the whole view: on the front screen over everything, or on the back screen behind the UI in the world.
/// Times are scaled seconds.
///
/// A fade takes its screen when no fade runs on either screen, or when its priority is higher than the one recorded for
/// that screen. A fade that is refused or displaced draws nothing and ends with the one that holds the screen. Every
/// fade calls its `onFinished` once; it may outlive its caller, so the callback captures `Ref`s and tests them.
class FadeManager : public System::SingletonComponent<FadeManager> {
public:
    enum class Priority { None = -1, Low = 0, High = 1 };
    using Callback = std::function<void()>;

    /// Makes the fade screen, opaque black.
    void Initialize();
    /// The camera that the screen follows; the main camera while there is none.
    void SetCamera(Engine::Ref<Engine::Camera> camera) { targetCamera = std::move(camera); }

    /// The curve's value over the seconds is both the alpha and the way from one colour to the other. The fade ends
    /// exactly at `toColor`.
    void StartFade(float time, Engine::Curve curve, Engine::Color fromColor, Engine::Color toColor,
                   Priority priority = Priority::Low, Callback onFinished = {});
    void StartBackFade(float time, Engine::Curve curve, Engine::Color fromColor, Engine::Color toColor,
                       Priority priority = Priority::Low, Callback onFinished = {});

    /// To black.
    void StartFadeOut(float time, Priority priority = Priority::Low, Callback onFinished = {});
    /// Without `isSameFromColor` it starts from the screen's present colour.
    void StartFadeOut(float time, Engine::Color color, Priority priority = Priority::Low, bool isSameFromColor = true);
    Engine::Routine FadeOut(float time, Priority priority = Priority::Low);
    Engine::Routine FadeOut(float time, Engine::Color color, Priority priority = Priority::Low,
                            bool isSameFromColor = true);

    // No fade-in starts, or calls back, while the pause manager is returning to the title.
    /// From black.
    void StartFadeIn(float time, Priority priority = Priority::Low, Callback onFinished = {});
    void StartFadeIn(float time, Engine::Color color, Priority priority = Priority::Low, Callback onFinished = {});
    Engine::Routine FadeIn(float time, Priority priority = Priority::Low);
    Engine::Routine FadeIn(float time, Engine::Color color, Priority priority = Priority::Low,
                           bool isSameFromColor = true);

    void DisableBackFade();

    /// Whether a fade runs.
    bool IsFading() const { return isFading; }
    Engine::Color CurrentFrontColor() const;
    /// Whether any colour shows on that screen.
    bool IsEnableFrontFade() const { return CurrentFrontColor().a > 0; }
    bool IsEnableBackFade() const { return CurrentBackColor().a > 0; }
    bool IsEnableFade() const { return GetFadeValue() > 0; }
    /// The larger of the two alphas.
    float GetFadeValue() const;

    Engine::Ref<UIOutOfArea> GetUIOutOfArea() const;

    /// Turns pure white into `defineWhiteColor`, keeping its alpha; any other colour stays as it is.
    static Engine::Color FixWhiteColor(Engine::Color targetColor, Engine::Color defineWhiteColor);

private:
    static constexpr char prefabPath[] = "Prefabs/Common/FadeScreen";

    struct Screen {
        Priority priority = Priority::Low;  ///< The holder's; `None` once a fade has ended here.
        int holder = 0;                     ///< The number of the fade that draws; 0 for none.
        int endedCount = 0;                 ///< How many holders have reached their end.
    };

    void LateUpdate() override;
    Engine::Color CurrentBackColor() const;
    Engine::RoutineHandle StartFrontFadeOut(float time, Engine::Color color, Priority priority, bool isSameFromColor,
                                            Callback onFinished);
    Engine::RoutineHandle StartFrontFadeIn(float time, Engine::Color color, Priority priority, bool isSameFromColor,
                                           Callback onFinished);
    Engine::Routine FadeCoroutine(float time, Engine::Curve curve, Engine::Color fromColor, Engine::Color toColor,
                                  Priority priority, bool isFront, Callback onFinished);

    Engine::Ref<UIFadeScreen> uiScreen;
    Engine::Ref<Engine::Camera> targetCamera;
    bool isFading = false;
    Screen front;
    Screen back;
    int fadeCount = 0;
};

}  // namespace Common
