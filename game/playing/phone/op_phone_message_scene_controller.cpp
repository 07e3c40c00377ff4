/*
 * Loads the opening chat when a decision is made, shows it on the player's canvas and changes to
 * the opening scene when it closes. The coroutine only waits for the load; the scene change comes
 * later, through the `GoToOpening` callback given to `PhoneMessage`.
 */
#include "game/playing/phone/op_phone_message_scene_controller.h"

#include "engine/render/texture.h"
#include "game/core/game_define.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/playing/phone/phone_message.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen {

using namespace Engine;

namespace {

/// The chat has already covered the screen, and the opening fades itself in.
void GoToOpening() {
    constexpr float NoFade = -1;
    constexpr float WaitTime = 0.5f;
    PlayingSceneController::Instance()->ChangeSceneField(GameDefine::GetSceneNo(GameDefine::SceneType::Opening), NoFade,
                                                         WaitTime, NoFade, BaseProjectDefine::WhiteColor);
}

}  // namespace

Routine OPPhoneMessageSceneController::StartDecisionActionCoroutine() {
    // Cleared on each run, or a second decision would pass the wait below before its own load had
    // finished.
    isLoaded = false;
    const auto keep = [this](const AssetRef<Data::PhoneMessageData>& data) {
        messageData = data;
        isLoaded = true;
    };
    Common::ResourceManager::Instance()->LoadResourceAsync<Data::PhoneMessageData>(
        ProjectDefine::OpningPhoneMessageDataPath, keep, this);
    // The data arrives through `keep`, so `messageData` must not be used before this wait ends.
    co_await WaitUntil([this] { return isLoaded; });

    const auto& canvas = Player::PlayerController::Instance()->UICanvasController();
    PhoneMessage::Create(canvas->GetTransform(), messageData, nullptr, GoToOpening);
}

}  // namespace Corvalen
