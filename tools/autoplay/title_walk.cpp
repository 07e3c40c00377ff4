/*
 * Steers the game between its title menu and the playing scene through button presses, key presses
 * and taps. StepTowardsMenu reads the current state afresh and makes one move, and ReachMenu
 * repeats it until the start button of the title can be found. EnterPlay goes the other way: it
 * sets the play mode while still at the menu, starts a scene, and clears the guidance window if
 * that comes up. Both directions loop through KeepTrying, so a walk that gets nowhere ends in a
 * Failure.
 */
#include "tools/autoplay/title_walk.h"

#include <fmt/format.h>

#include "engine/base/time.h"
#include "game/core/pause_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/frontend/title_window_base.h"
#include "game/menus/generic_pop_up.h"
#include "game/playing/phone/phone_message.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;
using Common::GameSceneManager;

namespace {

// Seconds of unscaled time that KeepTrying grants one goal.
constexpr float Patience = 180;
/// Long enough between touches for a shot of each page.
constexpr float ReadingTime = 1.5f;

bool IsIn(Common::GameSceneType scene) {
    return GameSceneManager::Instance()->CurrentSceneType() == scene;
}

bool IsWindowOpen(TitleWindowType type) {
    return std::ranges::any_of(FindObjectsOfType<TitleWindowBase>(),
                               [&](const auto& window) { return window->WindowType() == type && window->Enabled(); });
}

/// Somewhere that no button lies.
void TapBackground(Driver& driver) {
    driver.Tap(Screen::Size() * Vector2(0.5f, 0.99f));
}

void KeepTrying(std::string_view what, const std::function<bool()>& isDone, const std::function<void()>& attempt) {
    // Asks isDone before looking at the clock, so a goal reached by the last attempt counts even
    // past the deadline. An attempt is not interrupted; the time is compared between two of them.
    for (const double end = Time::UnscaledNow() + Patience; !isDone(); attempt())
        if (Time::UnscaledNow() > end) throw Failure(fmt::format("found no way to {}", what));
}

std::string_view SceneButton(GameDefine::SceneType scene) {
    switch (scene) {
        case GameDefine::SceneType::Noon: return "PushNoonButton";
        case GameDefine::SceneType::Evening: return "PushEveningButton";
        case GameDefine::SceneType::Night: return "PushNightButton";
        default: return "PushMorningButton";
    }
}

}  // namespace

bool IsInTitle() {
    return IsIn(Common::GameSceneType::TITLE);
}
bool IsInPlay() {
    return IsIn(Common::GameSceneType::PLAYING);
}
bool IsAtMenu() {
    return IsInTitle() && Driver::FindButton("PushStartButton");
}

void StepTowardsMenu(Driver& driver) {
    const auto popUp = FindObjectOfType<GenericPopUp>();
    const auto pressIfAble = [&](const Ref<Button>& button) {
        const auto place = Driver::PlaceToPress(button);
        if (place) driver.Tap(*place);
        return place.has_value();
    };

    // Pause has to be tested first: a paused game can also be in play, and the next case would
    // then press back instead of the button that leaves.
    if (EngineLibrary::PauseManager::Instance()->IsPause()) {
        pressIfAble(Driver::FindButton("PushCampEndButton"));
    } else if (IsInPlay() || FindObjectOfType<PhoneMessage>() || IsWindowOpen(TitleWindowType::VRGuidance)) {
        driver.PressBack();
    } else if (popUp) {
        if (!pressIfAble(popUp->CancelButton())) TapBackground(driver);
    } else if (!pressIfAble(Driver::FindButton("PushBirthdayButton")) && !pressIfAble(Driver::FindButton("Return"))) {
        TapBackground(driver);
    }
    // Ends early once the menu is up. The result can be ignored, since ReachMenu asks again before
    // the next step.
    driver.TryWaitUntil(IsAtMenu, ReadingTime);
}

void ReachMenu(Driver& driver) {
    KeepTrying("the menu", IsAtMenu, [&] { StepTowardsMenu(driver); });
}

void ChooseMode(Driver& driver, PlayMode wanted) {
    constexpr PlayMode Cycle[] = {PlayMode::VR, PlayMode::Gyro, PlayMode::Swipe};
    const auto placeOf = [&](PlayMode mode) { return std::ranges::find(Cycle, mode) - Cycle; };
    // Counts forward steps through Cycle; the added 3 keeps the difference from going negative.
    // From Swipe (2) to VR (0) this gives (0 - 2 + 3) % 3 = 1 press, from VR to Swipe 2.
    for (auto presses = (placeOf(wanted) - placeOf(ParameterManager::Instance().GetPlayMode()) + 3) % 3; presses > 0;
         --presses) {
        driver.Press("PlayModeChange");
        driver.Wait(0.5f);
    }
}

void EnterPlay(Driver& driver) {
    const Settings& settings = driver.GetSettings();
    if (settings.mode) ChooseMode(driver, *settings.mode);
    driver.Shot("menu");
    if (settings.from) {
        driver.Press("PushSceneSelctButton");
        driver.Press(SceneButton(*settings.from));
    } else {
        driver.Press("PushStartButton");
    }

    KeepTrying("play", IsInPlay, [&] {
        // Allows 3 seconds for play to begin. With no guidance window open there is nothing to
        // press, and KeepTrying comes round again.
        if (driver.TryWaitUntil(IsInPlay, 2 * ReadingTime) || !IsWindowOpen(TitleWindowType::VRGuidance)) return;
        if (const auto next = Driver::FindButton("ChangeNextWindow"))
            driver.Press(next);
        else
            TapBackground(driver);
    });
    // ChooseMode counts its presses without looking at their outcome, so the mode is compared
    // here, once play has begun.
    if (settings.mode && ParameterManager::Instance().GetPlayMode() != *settings.mode)
        throw Failure("the play-mode switch did not choose the mode");
}

}  // namespace Autoplay
