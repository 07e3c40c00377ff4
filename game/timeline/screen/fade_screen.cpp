/*
 * Starts screen fades from timeline clips, on the front or the back screen. Both behaviours pass
 * their authored colours through the white correction and share one helper, which takes the
 * manager's method to call. The manager is handed the whole fade at once, so nothing here runs per
 * frame.
 */
#include "game/timeline/screen/fade_screen.h"

#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

using Common::FadeManager;

namespace {

void StartFade(decltype(&FadeManager::StartFade) start, const Playable& clip, Color from, Color to) {
    // The alpha curve runs over the clip's seconds: alpha 0 to 1 in a clip of 2 seconds is a line
    // from (0, 0) to (2, 1).
    const auto length = static_cast<float>(clip.Duration());
    (*FadeManager::Instance().*start)(length, Curve::Linear(0, from.a, length, to.a), from, to,
                                      FadeManager::Priority::Low, {});
}

Color FixWhite(Color color) {
    return FadeManager::FixWhiteColor(color, BaseProjectDefine::WhiteColor);
}

bool IsLeavingScene() {
    using enum Common::GameSceneManager::SceneStateType;
    const auto state = Common::GameSceneManager::Instance()->SceneState();
    return state == NEXT_REQUEST_LOAD || state == NEXT_LOAD_WAIT || state == CURRENT_EXIT_WAIT;
}

}  // namespace

void FadeScreenParameter::Describe(Fields& fields) {
    fields("fromColor", fromColor);
    fields("toColor", toColor);
    fields("isSameLastColor", isSameLastColor);
}

void FadeScreenBehaviour::Act(Playable& playable) {
    if (IsLeavingScene()) return;
    Color from = FixWhite(parameter->fromColor);
    Color to = FixWhite(parameter->toColor);
    if (parameter->isSameLastColor) {
        const Color shown = FadeManager::Instance()->CurrentFrontColor();
        // Only the alphas stay as authored: with red on screen and alphas 0 and 1, the fade goes
        // from transparent red to solid red.
        from = shown.WithAlpha(from.a);
        to = shown.WithAlpha(to.a);
    }
    StartFade(&FadeManager::StartFade, playable, from, to);
}

void FadeBackScreenBehaviour::Act(Playable& playable) {
    StartFade(&FadeManager::StartBackFade, playable, FixWhite(parameter->fromColor), FixWhite(parameter->toColor));
}

}  // namespace Corvalen::TimelineAction
