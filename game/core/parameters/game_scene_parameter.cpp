/*
 * Holds the current run's visit values in a map and passes each write on to the progress flags and
 * counters, saving when one of them is affected.
 */
#include "game/core/parameters/game_scene_parameter.h"

#include "game/core/parameters/parameter_manager.h"
#include "game/core/platform/achievement_manager.h"
#include "game/core/save/save_manager.h"

namespace Corvalen::Parameter {

int GameSceneParameter::GetUserActionValue(std::string_view key) const {
    const auto found = userActionProgress.find(key);
    return found == userActionProgress.end() ? 0 : found->second;
}

void GameSceneParameter::SetUserActionValue(std::string_view key, int value) {
    userActionProgress[std::string(key)] = value;

    GameFlagParameter& flags = ParameterManager::Instance().GetGameFlagParameter();
    // The three calls run before the test so that none is skipped. A counter goes up by 1 per
    // write, whatever the value, so rewriting the same value still saves.
    const bool isNewEvent = flags.SetEventFlag(key, value, true);
    const bool isNewPhoto = flags.SetPhotoFlag(key, true);
    const bool isCounter = flags.AddGeneralValue(key, 1);
    if (!isNewEvent && !isNewPhoto && !isCounter) return;

    // A sequence that is stopped by the shutdown may still write a value.
    if (const auto saves = EngineLibrary::SaveManager::Instance()) saves->Save();
    if (const auto achievements = EngineLibrary::AchievementManager::Instance()) achievements->UnlockEvent();
}

void GameSceneParameter::AddUserActionValue(std::string_view key, int addValue) {
    // A new key starts from 0. Adding 2 to a value of 1 writes 3, so an event condition for 2 is
    // not met.
    SetUserActionValue(key, GetUserActionValue(key) + addValue);
}

}  // namespace Corvalen::Parameter
