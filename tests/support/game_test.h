#pragma once

#include "game/core/parameters/parameter_manager.h"
#include "tests/support/engine_test.h"

/// The game's types and baked content, with every manager set up as the boot leaves them: fonts loaded, the scene
/// manager idle, the screen clear. The scene itself is empty, and no save file has been read.
class GameTest : public EngineTest {
protected:
    /// Only the types and the content. A fixture that boots the game itself overrides `Prepare` with this.
    void PrepareContent();
    void Prepare() override;

    static Corvalen::Parameter::OptionParameter& Options() {
        return Corvalen::ParameterManager::Instance().OptionParamter();
    }
    static Corvalen::Parameter::GameSceneParameter& RunValues() {
        return Corvalen::ParameterManager::Instance().GetGameSceneParameter();
    }
    static Corvalen::Parameter::GameFlagParameter& Flags() {
        return Corvalen::ParameterManager::Instance().GetGameFlagParameter();
    }
    std::filesystem::path SaveFile() const;

    /// Instantiates a template of the content.
    static Engine::Ref<Engine::GameObject> SpawnTemplate(std::string_view path,
                                                         const Engine::Ref<Engine::Transform>& parent = {});
    /// A canvas over the whole screen, with the event system and touch module that make its buttons work.
    Engine::Ref<Engine::Transform> SpawnTouchCanvas();

    /// Where the middle of an object's rectangle shows, in pixels.
    static Engine::Vector2 ScreenPositionOf(const Engine::Ref<Engine::GameObject>& object);
    /// A whole touch: down, held for a frame, and up.
    void Touch(Engine::Vector2 position);
    void Touch(const Engine::Ref<Engine::GameObject>& object) { Touch(ScreenPositionOf(object)); }
    /// Presses and releases the back key.
    void PressBack();
};
