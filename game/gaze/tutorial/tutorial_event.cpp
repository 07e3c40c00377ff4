/*
 * Runs a hint's life from start delay to closing animation, driven by the tutorial type and the
 * player's state. The first-decision hint starts in Start, while the camera hint waits in Update
 * for its condition and an idle player. Both share one opening and one closing coroutine, and
 * isStarted and isEnding keep each from being launched twice.
 */
#include "game/gaze/tutorial/tutorial_event.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/gaze/visit.h"
#include "game/playing/player/player_ui_canvas_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Visit::ActionState;
using Visit::Keys;
using Visit::PlayerState;

void TutorialEvent::Describe(Fields& fields) {
    fields("isWorldObject", isWorldObject);
    fields("isStandPlayer", isStandPlayer);
    fields("tutorialType", tutorialType);
    fields("startWaitTime", startWaitTime);
    fields("uiTipsPrefab", uiTipsPrefab);
    fields("condition", condition);
}

void TutorialEvent::Start() {
    if (Visit::Value(Keys::IsPlayTutorial) == 0) return DestroyTutorial();
    if (tutorialType != TutorialType::First) return;
    if (!ExecuteFirstTutorial()) GetGameObject()->SetActive(false);
    isStarted = true;
}

void TutorialEvent::Update() {
    const auto player = Visit::ThePlayer();
    const auto body = player->CurrentPlayerModelType();
    // Clearing isStarted lets the camera hint begin again, delay included, once the player stands
    // and its condition holds.
    if (isStandPlayer && body != Player::PlayerModelType::Stand && body != Player::PlayerModelType::StandBlanket) {
        PlayEmptyWoldTutorial();
        isStarted = false;
    } else if (!EndTutorialIfNeed() && !isStarted && player->ActionState() == ActionState::None) {
        StartTutorialIfNeed();
    }
}

void TutorialEvent::DestroyTutorial() {
    Destroy(GetGameObject());
}

bool TutorialEvent::ExecuteFirstTutorial() {
    if (Visit::Value(Keys::IsFinishedInteractiveTutorial) == 1) {
        DestroyTutorial();
        return false;
    }
    StartCoroutine(WorldTutorialCroutine());
    return true;
}

void TutorialEvent::ExecuteCameraTutorial() {
    // The flag is set when the camera mode ends this hint, so a later start destroys the object
    // instead.
    if (Visit::Value(Keys::IsFinishedCameraTutorial) == 1) return DestroyTutorial();
    isStarted = true;
    StartCoroutine(WorldTutorialCroutine());
}

void TutorialEvent::StartTutorialIfNeed() {
    if (tutorialType == TutorialType::Camera && condition.Compare()) ExecuteCameraTutorial();
}

bool TutorialEvent::EndTutorialIfNeed() {
    // isStarted stays true during the closing, which keeps Update from starting the hint again
    // meanwhile.
    if (!isStarted || isEnding) return false;
    if (tutorialType == TutorialType::Camera && Visit::ThePlayer()->PlayerState() == PlayerState::CameraMode)
        Visit::SetValue(Keys::IsFinishedCameraTutorial, 1);
    else if (tutorialType != TutorialType::First || !IsEventStart())
        return false;
    isEnding = true;
    StartCoroutine(StopWorldTutorial());
    return true;
}

// The action state that counts depends on the mode: CameraDecision in event and camera mode,
// Decision in interactive mode. TutorialWindowComponent uses the same test to close early.
bool TutorialEvent::IsEventStart() {
    const auto player = Visit::ThePlayer();
    switch (player->PlayerState()) {
        case PlayerState::EventMode:
        case PlayerState::CameraMode: return player->ActionState() == ActionState::CameraDecision;
        case PlayerState::Interactive: return player->ActionState() == ActionState::Decision;
        default: return false;
    }
}

void TutorialEvent::PlayEmptyWoldTutorial() {
    // The animator is looked up only when the opening coroutine runs, so it can still be null
    // here.
    if (tutorialAnimator) tutorialAnimator->Play("Empty");
}

Routine TutorialEvent::WorldTutorialCroutine() {
    tutorialAnimator = GetComponent<Animator>();
    co_await WaitForSeconds(startWaitTime);
    // The hint may have been ended during the delay. With a wait of 1 second and a decision after
    // 0.4, "Start" must not play over "End".
    if (tutorialAnimator && !isEnding) tutorialAnimator->Play("Start");
}

Routine TutorialEvent::StopWorldTutorial() {
    co_await PlayToEnd(tutorialAnimator, "End");
    GetGameObject()->SetActive(false);
}

// The text is taken by value because the coroutine still needs it after the wait.
Routine TutorialEvent::TutorialCoroutine(TutorialWindowComponent::IconType icon, std::string text) {
    co_await WaitForSeconds(startWaitTime);
    const auto window =
        Visit::ThePlayer()->UICanvasController()->CreateObject(uiTipsPrefab)->GetComponent<TutorialWindowComponent>();
    // Contents go in before the window is shown, since showing it starts the countdown; the 0
    // keeps the window's own display time.
    window->SetContents(icon, std::move(text), 0);
    window->ViewTutorialWindow(true);
}

}  // namespace Corvalen::ModelController
