/*
 * Answers questions about the running game by asking the singletons at each call, so nothing is
 * cached here. The helpers for the field and for pausing tolerate a missing object. Subtitles pass
 * from `ViewSubtitle` to a second routine run by the playing scene, which shows the text, waits
 * and hides it.
 */
#include "game/gaze/visit.h"

#include "engine/sequencer/playable_director.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pause_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/playing/subtitles_controller.h"

namespace Corvalen::Visit {

using namespace Engine;

namespace {

// Takes its arguments by value, since the coroutine frame must keep them after the caller's own
// are gone.
Routine ViewSubtitleCoroutine(Ref<Player::SubtitlesController> subtitles, std::string textID, float seconds) {
    const bool isFlat = !IsHeadsetView();
    subtitles->ViewText(std::move(textID), isFlat, isFlat, 0);
    co_await WaitForSeconds(seconds);
    // The wait may outlast the controller, so the reference is tested again.
    if (subtitles) subtitles->HideText();
}

}  // namespace

int Value(std::string_view key) {
    return ParameterManager::Instance().GetGameSceneParameter().GetUserActionValue(key);
}

void SetValue(std::string_view key, int value) {
    ParameterManager::Instance().GetGameSceneParameter().SetUserActionValue(key, value);
}

Ref<PlayableDirector> FieldDirector() {
    const auto field = TheField();
    return field ? field->GetComponent<PlayableDirector>() : nullptr;
}

bool IsPaused() {
    const auto pause = EngineLibrary::PauseManager::Instance();
    return pause && pause->IsPause();
}

bool IsReturningToTitle() {
    const auto pause = EngineLibrary::PauseManager::Instance();
    return pause && pause->IsReturnToTitle();
}

bool IsViewMode() {
    return ParameterManager::Instance().GetGameSceneParameter().CurrentGameMode() ==
           Parameter::GameSceneParameter::GameMode::View;
}

bool IsHeadsetView() {
    return EngineLibrary::XR::XRManager::Instance().IsVRMode();
}

void PlaySystemSound(const char* key) {
    EngineLibrary::AudioManager::Instance()->PlaySE(key, 1, 1);
}

Routine ViewSubtitle(std::string textID, float seconds) {
    const auto scene = PlayingSceneController::Instance();
    // Without a scene or its subtitles the routine ends at once, not after `seconds`.
    if (!scene || !scene->SubTitlesController()) co_return;
    co_await scene->StartCoroutine(ViewSubtitleCoroutine(scene->SubTitlesController(), std::move(textID), seconds));
}

}  // namespace Corvalen::Visit
