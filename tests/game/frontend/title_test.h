#pragma once

#include "game/core/scenes/game_scene_manager.h"
#include "game/frontend/title_scene_controller.h"
#include "game/frontend/title_window_base.h"
#include "tests/support/game_test.h"

/// The real title on the real content, worked by touch and the back key.
class TitleTest : public GameTest {
protected:
    using WindowType = Corvalen::TitleWindowType;
    using PlayMode = Corvalen::OptionTypes::PlayModeType;

    /// Enters the title scene and waits until `start` takes input.
    void OpenTitle(WindowType start);
    void EnterTitleScene(WindowType start);
    static Engine::Ref<Corvalen::TitleSceneController> Controller();

    /// The window on top of the stack, once it has opened and the screen is clear.
    static Engine::Ref<Common::ListSelectWindow> Listening();
    // These throw when what they wait for does not come.
    void Await(const std::string& what, const std::function<bool()>& condition);
    void AwaitWindow(WindowType type);
    void AwaitListening();
    void AwaitPlayRequest();

    /// An active object, by the end of its path.
    static Engine::Ref<Engine::GameObject> Find(const std::string& path);
    static std::string TextAt(const std::string& path);
    static std::string TextOf(std::string_view textID);
    /// Touches it, then waits until some window takes input again.
    void Press(const std::string& path);
    void GoBack();
    void TouchBackground() { Touch(Engine::Vector2(640, 715)); }

    /// Whether the game has been saved since the last question.
    bool TakeSave();
    /// The options as the save file has them.
    Corvalen::Parameter::OptionParameter SavedOptions() const;
    static std::string PlayingVoice();
    static std::string PlayingMusic();
};
