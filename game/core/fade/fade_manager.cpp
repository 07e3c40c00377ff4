/*
 * Covers the view with a front and a back colour screen, and animates each through one routine,
 * `FadeCoroutine`. `Initialize` must create the screens first; without them fades still run their
 * time and callbacks but show nothing. Each screen has one holder at a time, and a fade that does
 * not hold it waits for an end on that screen before it reports its own. The front helpers build a
 * linear curve and colours, then start that routine on the manager.
 */
#include "game/core/fade/fade_manager.h"

#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "game/core/fade/ui_fade_screen.h"
#include "game/core/pause_manager.h"
#include "game/core/resource_manager.h"

using namespace Engine;
using ScreenType = Common::UIFadeScreen::ScreenType;

namespace Common {

void FadeManager::Initialize() {
    const auto screen = Instantiate(ResourceManager::Instance()->LoadResource<Template>(prefabPath), GetTransform());
    uiScreen = screen ? screen->GetComponent<UIFadeScreen>() : nullptr;
    // Leaves `uiScreen` empty, which is why later uses test it.
    if (!uiScreen) return Application::Fail(std::string("cannot load the template \"") + prefabPath + "\"");
    uiScreen->Initialize();
    uiScreen->SetColor(ScreenType::Front, Color::Black);
    DisableBackFade();
    isFading = false;
}

// Follows the camera after the frame's updates have moved it, and looks for the main camera again
// once the old one is gone.
void FadeManager::LateUpdate() {
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera || !uiScreen) return;
    uiScreen->GetTransform()->SetPosition(targetCamera->GetTransform()->Position());
    uiScreen->GetTransform()->SetRotation(targetCamera->GetTransform()->Rotation());
}

// The curve is evaluated at elapsed seconds, not at a fraction, so it should span 0 to `time`. Its
// value is both the blend between the colours and the alpha.
void FadeManager::StartFade(float time, Curve curve, Color fromColor, Color toColor, Priority priority,
                            Callback onFinished) {
    StartCoroutine(FadeCoroutine(time, std::move(curve), fromColor, toColor, priority, true, std::move(onFinished)));
}

void FadeManager::StartBackFade(float time, Curve curve, Color fromColor, Color toColor, Priority priority,
                                Callback onFinished) {
    StartCoroutine(FadeCoroutine(time, std::move(curve), fromColor, toColor, priority, false, std::move(onFinished)));
}

void FadeManager::StartFadeOut(float time, Priority priority, Callback onFinished) {
    StartFrontFadeOut(time, Color::Black, priority, true, std::move(onFinished));
}

void FadeManager::StartFadeOut(float time, Color color, Priority priority, bool isSameFromColor) {
    StartFrontFadeOut(time, color, priority, isSameFromColor, {});
}

Routine FadeManager::FadeOut(float time, Priority priority) {
    return FadeOut(time, Color::Black, priority);
}

// The fade runs on the manager, so it still ends when whoever waits for it is destroyed.
Routine FadeManager::FadeOut(float time, Color color, Priority priority, bool isSameFromColor) {
    co_await StartFrontFadeOut(time, color, priority, isSameFromColor, {});
}

void FadeManager::StartFadeIn(float time, Priority priority, Callback onFinished) {
    StartFadeIn(time, Color::Black, priority, std::move(onFinished));
}

void FadeManager::StartFadeIn(float time, Color color, Priority priority, Callback onFinished) {
    StartFrontFadeIn(time, color, priority, true, std::move(onFinished));
}

Routine FadeManager::FadeIn(float time, Priority priority) {
    return FadeIn(time, Color::Black, priority);
}

Routine FadeManager::FadeIn(float time, Color color, Priority priority, bool isSameFromColor) {
    co_await StartFrontFadeIn(time, color, priority, isSameFromColor, {});
}

RoutineHandle FadeManager::StartFrontFadeOut(float time, Color color, Priority priority, bool isSameFromColor,
                                             Callback onFinished) {
    // With equal colours only the alpha changes during the fade; otherwise the blend starts from
    // the colour now on the screen.
    const Color from = isSameFromColor ? color : CurrentFrontColor();
    return StartCoroutine(
        FadeCoroutine(time, Curve::Linear(0, 0, time, 1), from, color, priority, true, std::move(onFinished)));
}

RoutineHandle FadeManager::StartFrontFadeIn(float time, Color color, Priority priority, bool isSameFromColor,
                                            Callback onFinished) {
    // During a return to the title no fade starts: the handle is empty and `onFinished` is never
    // called.
    if (Corvalen::EngineLibrary::PauseManager::Instance()->IsReturnToTitle()) return {};
    const Color from = isSameFromColor ? color : CurrentFrontColor();
    // The curve falls from 1 to 0, and the end colour has alpha 0 so that the last step leaves the
    // screen clear.
    return StartCoroutine(FadeCoroutine(time, Curve::Linear(0, 1, time, 0), from, color.WithAlpha(0), priority, true,
                                        std::move(onFinished)));
}

Routine FadeManager::FadeCoroutine(float time, Curve curve, Color fromColor, Color toColor, Priority priority,
                                   bool isFront, Callback onFinished) {
    Screen& screen = isFront ? front : back;
    const ScreenType screenType = isFront ? ScreenType::Front : ScreenType::Back;
    const auto show = [&](Color color) {
        if (uiScreen) uiScreen->SetColor(screenType, color);
    };
    const int self = ++fadeCount;
    // Noted before any wait, so that an end can be recognised even if another fade has taken the
    // screen by the time this one looks.
    const int endedBefore = screen.endedCount;

    // While a fade is running, an equal priority is not enough to take the screen. A fade that is
    // refused never shows its colours.
    if (!isFading || screen.priority < priority) {
        isFading = true;
        screen.priority = priority;
        screen.holder = self;
        if (uiScreen) uiScreen->SetActiveObject(screenType, true);
    }

    // Ends early when another fade takes the screen. For a fade out of 2 seconds, 0.5 seconds
    // gives a value and alpha of 0.25. With a time of 0 the loop is skipped and the end colour is
    // set straight away.
    for (float elapsed = 0; screen.holder == self && elapsed < time;) {
        const float value = curve.Evaluate(elapsed);
        show(LerpUnclamped(fromColor, toColor, value).WithAlpha(value));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }

    if (screen.holder == self) {
        // Sets the exact end colour, since the last step of the loop falls short of `time`.
        show(toColor);
    } else {
        // The holder alone would not do: a new fade may take the screen in the same frame in which
        // the old one ends, and then only the count shows that end.
        co_await WaitUntil([&] { return screen.holder == 0 || screen.endedCount != endedBefore; });
    }
    // Runs while this fade still holds the screen, so the end colour stays up during the callback.
    if (onFinished) Guarded("the end of a fade", onFinished);

    // The callback may have started a fade that holds the screen now.
    if (screen.holder != self) co_return;
    // Only the holder gets here, so a fade that was displaced cannot release a screen that belongs
    // to another.
    screen = {.priority = Priority::None, .holder = 0, .endedCount = screen.endedCount + 1};
    isFading = false;
}

void FadeManager::DisableBackFade() {
    // Changes the colour only; a back fade that is still running paints again on its next step.
    if (uiScreen) uiScreen->SetColor(ScreenType::Back, Color::Clear);
}

Color FadeManager::CurrentFrontColor() const {
    return uiScreen ? uiScreen->GetColor(ScreenType::Front) : Color::Clear;
}

Color FadeManager::CurrentBackColor() const {
    return uiScreen ? uiScreen->GetColor(ScreenType::Back) : Color::Clear;
}

// The stronger of the two screens counts: alphas of 0.2 and 0.7 give 0.7. Without screens it is 0.
float FadeManager::GetFadeValue() const {
    return std::max(CurrentFrontColor().a, CurrentBackColor().a);
}

Ref<UIOutOfArea> FadeManager::GetUIOutOfArea() const {
    return uiScreen ? uiScreen->GetUIOutOfArea() : nullptr;
}

Color FadeManager::FixWhiteColor(Color targetColor, Color defineWhiteColor) {
    // The alpha is left out of the comparison and then kept, so white at 0.3 becomes the defined
    // white at 0.3.
    return targetColor.WithAlpha(1) == Color::White ? defineWhiteColor.WithAlpha(targetColor.a) : targetColor;
}

}  // namespace Common
