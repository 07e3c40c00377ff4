#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Engine {
class PlayableDirector;
}

/// What the components of this folder keep asking about the visit in progress. For its sources, not its headers.
namespace Corvalen::Visit {

using ActionState = Player::BasePlayerController::ActionStateType;
using PlayerState = Player::BasePlayerController::PlayerStateType;
using Keys = Parameter::GameSceneParameterDefine;

int Value(std::string_view key);
void SetValue(std::string_view key, int value);

/// Empty outside the playing scene.
inline Engine::Ref<Player::PlayerController> ThePlayer() {
    return Player::PlayerController::Instance();
}
/// These two are also empty while one field replaces another.
inline Engine::Ref<Field::FieldController> TheField() {
    return PlayingSceneController::CurrentField();
}
Engine::Ref<Engine::PlayableDirector> FieldDirector();

bool IsPaused();
bool IsReturningToTitle();
/// The game mode in which looking carries out nothing.
bool IsViewMode();
bool IsHeadsetView();

void PlaySystemSound(const char* key);
/// Shows a subtitle for some scaled seconds. It is hidden again even if this routine is stopped meanwhile.
Engine::Routine ViewSubtitle(std::string textID, float seconds);

}  // namespace Corvalen::Visit
