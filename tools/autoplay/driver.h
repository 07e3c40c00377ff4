#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/host/test_host.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"
#include "tools/autoplay/head_turn.h"

namespace Autoplay {

using PlayMode = Corvalen::ParameterManager::PlayModeType;

struct Settings {
    std::optional<PlayMode> mode;  ///< Otherwise the saved one stays.
    /// Enters through scene select, at a time of day that the save file has reached, instead of by Start.
    std::optional<Corvalen::GameDefine::SceneType> from;
    std::filesystem::path data;   ///< A temporary folder when empty.
    std::filesystem::path shots;  ///< No shots when empty.
    std::uint64_t seed = 1;
    int fps = 60;
    std::optional<Engine::DateTime> date;
    glm::ivec2 screenSize{1280, 720};
    /// Without this, only the shots are drawn.
    bool drawsEveryFrame = false;
    /// Sound then moves on only as the caller pulls it from the host.
    bool hasSoundDevice = false;
};

/// The game did not do what a player would wait for, or wrote an error line.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs the real game on the real content at a fixed step, and is its player's eyes and hands: it may read the scene,
/// but acts only by touch, back key and head turn. Every operation that steps the game may throw Failure.
class Driver {
public:
    static constexpr float UsualHeadSpeed = 240;  ///< Degrees a second.

    explicit Driver(Settings settings);

    const Settings& GetSettings() const { return settings; }
    Engine::TestHost& Host() { return host; }

    void Step(int frames = 1);
    /// Times are unscaled seconds.
    void Wait(float seconds);
    /// False when the condition still fails after `limit`.
    bool TryWaitUntil(const std::function<bool()>& condition, float limit);
    /// `what` finishes the sentence "waited in vain for ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limit = 30);

    void Tap(Engine::Vector2 position);
    void Drag(Engine::MouseButton button, Engine::Vector2 from, Engine::Vector2 to, float seconds);
    void PressBack();

    /// The button that a touch there would press.
    static Engine::Ref<Engine::Button> ButtonAt(Engine::Vector2 position);
    /// Where a touch presses the button now; nothing while it is hidden, covered, or in a window that is not listening.
    static std::optional<Engine::Vector2> PlaceToPress(const Engine::Ref<Engine::Button>& button);
    static std::vector<Engine::Ref<Engine::Button>> PressableButtons();
    /// The first pressable button with a wired call that contains `call`, such as "PushStartButton".
    static Engine::Ref<Engine::Button> FindButton(std::string_view call);
    /// Both wait until the button can be pressed.
    void Press(const Engine::Ref<Engine::Button>& button);
    void Press(std::string_view call);

    /// Turns the head, or swipes in the swipe mode, to these angles of the player's own. Positive pitch looks down.
    void TurnHead(float yaw, float pitch, float degreesPerSecond = UsualHeadSpeed);
    void LookAt(Engine::Vector3 point);

    /// Writes a numbered PNG when shots are wanted. The driver also takes one whenever the texts on screen change.
    void Shot(std::string_view name);

    /// The fields passed so far, in order.
    const std::vector<int>& Fields() const { return fields; }
    int Errors() const { return errors; }
    /// The scene, field, window and player states, for a failure's message.
    static std::string WhereItStands();

    /// Stands in for each frame when set, and must call the step that it is given; for measuring.
    std::function<void(const std::function<void()>& step)> aroundFrame;
    /// Called whenever the day route has a moment to spare in play. It may step the game and turn the head.
    std::function<void()> betweenLooks;

private:
    static Engine::TestHost& Prepare(Engine::TestHost& host, const Settings& settings);
    void Turn(const HeadTurn& turn, float degreesPerSecond);
    void ShootNewScreen();

    Settings settings;
    Engine::TestHost host;
    Engine::Application application;
    std::vector<int> fields;
    int errors = 0;

    int shotCount = 0;
    double nextScreenCheck = 0;
    double lastShotTime = 0;
    std::string lastSeenTexts, lastShotTexts;
};

}  // namespace Autoplay
