/*
 * Prepares the game, the pad input and then the canvas for menu tests, which send keys through
 * Hold and Press.
 */
#pragma once

#include "game/devices/input/input_manager.h"
#include "game/devices/input/key_tables.h"
#include "tests/support/game_test.h"

/// A touch canvas, and the console's pad for keys: the phone has none.
class MenuTest : public GameTest {
protected:
    static constexpr auto Decision = Engine::PadButton::East;
    static constexpr auto Cancel = Engine::PadButton::South;

    void Prepare() override {
        using namespace Corvalen::EngineLibrary;
        GameTest::Prepare();
        InputManager::Instance()->Initialize(std::make_unique<PS4InputSubSystem>());
        canvas = SpawnTouchCanvas();
    }

    void Hold(Engine::PadButton button, float seconds) {
        host.SetPadButton(button, true);
        StepSeconds(seconds);
        host.SetPadButton(button, false);
        // These frames let the menu see the button released, so that the next press counts as a
        // new one.
        Step(3);
    }
    void Press(Engine::PadButton button) { Hold(button, 0.1f); }

    Engine::Ref<Engine::Transform> canvas;
};
