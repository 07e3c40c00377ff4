#pragma once

#include "game/playing/field/field_controller.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/playing_scene_controller.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/head_turn.h"

/// The real playing scene and player, on fields that the test gives as text.
///
///     Enter(R"(
///     children:
///       - {name: Lantern, template: Prefabs/Gaze/Target, position: [1, 1.5, 3], with: {actions: [...]}})");
///     LookAt("Lantern");
///
/// Set the options (play mode, language) and the start scene number before `Enter`.
class PlayingTest : public GameTest {
protected:
    using PlayerState = Corvalen::Player::PlayerController::PlayerStateType;
    using ActionState = Corvalen::Player::PlayerController::ActionStateType;
    using PlayMode = Corvalen::ParameterManager::PlayModeType;

    /// Puts a field in the place of the game's. The text is laid over "Prefabs/Field/FieldBase" with its defaults: the
    /// player stands at the origin, facing +z, with the eyes at (0, 1.5, -0.05).
    static void AddField(int sceneNo, std::string_view yaml = "");
    /// Adds that field and enters the playing scene there. On return the player is interactive and the screen is clear,
    /// except in the fields that fade themselves in.
    void Enter(std::string_view yaml = "", int sceneNo = 210);
    /// Changes the field with short fades and waits for the end of the change.
    void ChangeField(int sceneNo);

    /// Turns the head with the mouse, or swipes in the swipe mode. The angles are the head's own; positive pitch looks
    /// down. It takes three frames.
    void TurnHead(float yaw, float pitch) { Turn(Autoplay::HeadTurn::To(yaw, pitch)); }
    void LookAt(Engine::Vector3 point) { Turn(Autoplay::HeadTurn::Towards(point)); }
    /// At the middle of the object's collider, or at its origin when it has none.
    void LookAt(std::string_view objectName);
    /// At the sky.
    void LookAway() { TurnHead(0, -70); }

    /// Opens the pause menu with the back key and waits until it takes presses.
    void OpenPauseMenu();
    /// Closes it the same way and waits until the game runs again.
    void ClosePauseMenu();
    /// Presses the open menu's button for leaving, and waits until the title has been requested.
    void LeaveForTitle();

    static Engine::Ref<Corvalen::PlayingSceneController> TheScene() {
        return Corvalen::PlayingSceneController::Instance();
    }
    static Engine::Ref<Corvalen::Field::FieldController> TheField() {
        return Corvalen::PlayingSceneController::CurrentField();
    }
    static Engine::Ref<Corvalen::Player::PlayerController> ThePlayer() {
        return Corvalen::Player::PlayerController::Instance();
    }
    /// The first object of that name, active or not. Throws when there is none.
    static Engine::Ref<Engine::GameObject> Find(std::string_view name);
    template <class T>
    static Engine::Ref<T> Find(std::string_view name) {
        return Find(name)->GetComponent<T>();
    }

private:
    void Turn(const Autoplay::HeadTurn& turn);
};
