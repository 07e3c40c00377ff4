/*
 * Runs a mode banner as a chain of coroutines on unscaled time: the text is chosen, the canvas
 * group fades in, and the hide routine then waits, fades out and destroys the object. View
 * therefore needs no later Hide, and Hide alone skips both the text and the fade in.
 */
#include "game/menus/ui_game_mode_information.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/text/text_manager.h"

using namespace Engine;

namespace Corvalen {

void UIGameModeInformation::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("text", text);
    fields("viewTime", viewTime);
    fields("viewingTime", viewingTime);
    fields("destroyTime", destroyTime);
}

void UIGameModeInformation::View() {
    StartCoroutine(ViewCoroutine());
}

void UIGameModeInformation::Hide() {
    StartCoroutine(DestroyCoroutine());
}

Routine UIGameModeInformation::ViewCoroutine() {
    const auto mode = ParameterManager::Instance().GetGameSceneParameter().CurrentGameMode();
    const bool isViewing = mode == Parameter::GameSceneParameter::GameMode::View;
    text->SetText(Common::TextManager::Instance().GetText(isViewing ? "UI0_1406" : "UI0_1407"));

    co_await UnscaledRamp(viewTime, [this](float t) { canvasGroup->SetAlpha(t); });
    // Awaited after the ramp, so the stay begins once the fade in is over; the defaults add up to
    // 0.5 + 2 + 0.5 = 3 seconds.
    co_await DestroyCoroutine();
}

Routine UIGameModeInformation::DestroyCoroutine() {
    co_await WaitForUnscaledSeconds(viewingTime);
    co_await UnscaledRamp(destroyTime, [this](float t) { canvasGroup->SetAlpha(1 - t); });
    Destroy(GetGameObject());
}

}  // namespace Corvalen
