/*
 * Replaces the game's fields with text from the test, enters the playing scene on them and plays
 * through mouse and back key. Enter adds the field before it asks for the scene change, because
 * the scene loads the field by its number. The other helpers expect that scene to be running, and
 * they step frames until the game reports the state they wait for.
 */
#include "tests/support/playing_test.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "game/core/pause_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/playing/pause/pause_menu_window.h"

using namespace Engine;
using namespace Corvalen;
using Common::GameSceneManager;
using EngineLibrary::PauseManager;

void PlayingTest::AddField(int sceneNo, std::string_view yaml) {
    const std::string address = fmt::format(PlayingSceneController::FieldPrefabPath, sceneNo);
    // The field already at this address goes first, so that the test's text takes its place. That
    // text follows two top-level lines, so its own keys must start in the first column.
    Assets::Remove(address);
    Assets::AddFile(address + ".yaml", fmt::format("type: Template\ntemplate: Prefabs/Field/FieldBase\n{}\n", yaml));
}

void PlayingTest::Enter(std::string_view yaml, int sceneNo) {
    AddField(sceneNo, yaml);
    RunValues().SetCurrentSceneNo(sceneNo);
    const auto scenes = GameSceneManager::Instance();
    scenes->ChangeScene(Common::GameSceneType::PLAYING);
    // An exception ends the whole test, whereas a failed ASSERT would merely return from here and
    // let the test go on without a scene.
    if (!StepUntil([&] { return scenes->SceneState() == GameSceneManager::SceneStateType::DEFAULT; }, 10))
        throw std::runtime_error("the playing scene was never entered");
}

void PlayingTest::ChangeField(int sceneNo) {
    // The flag is shared with the callback, which may still run after a timeout has ended this
    // function.
    const auto isDone = std::make_shared<bool>(false);
    TheScene()->ChangeSceneField(sceneNo, 0.1f, 0, 0.1f, Color::Black, [isDone] { *isDone = true; });
    ASSERT_TRUE(StepUntil([&] { return *isDone; }, 10));
}

// Press, drag and release each get a frame of their own, so the game sees a movement with the
// button held.
void PlayingTest::Turn(const Autoplay::HeadTurn& turn) {
    host.MoveMouse(turn.from);
    host.SetMouseButton(turn.button, true);
    Step();
    host.MoveMouse(turn.to);
    Step();
    host.SetMouseButton(turn.button, false);
    Step();
}

void PlayingTest::LookAt(std::string_view objectName) {
    const Ref<GameObject> object = Find(objectName);
    // The collider may sit on a child, so its centre is converted by its own transform and not by
    // the object's.
    const auto collider = object->GetComponentInChildren<Collider>();
    LookAt(collider ? collider->GetTransform()->TransformPoint(collider->Center())
                    : object->GetTransform()->Position());
}

void PlayingTest::OpenPauseMenu() {
    PressBack();
    ASSERT_TRUE(StepUntil([] { return PauseManager::Instance()->IsPauseWindowOpenFinished(); }, 2));
    Step(2);
}

void PlayingTest::ClosePauseMenu() {
    PressBack();
    ASSERT_TRUE(StepUntil([] { return !PauseManager::Instance()->IsPause(); }, 2));
}

void PlayingTest::LeaveForTitle() {
    Touch(PauseManager::Instance()->GetPauseMenuWindow()->UICampEndButton()->GetGameObject());
    // This sees the request for the title, not its arrival; the scene may still be changing on
    // return.
    ASSERT_TRUE(
        StepUntil([] { return GameSceneManager::Instance()->NextSceneType() == Common::GameSceneType::TITLE; }, 5));
}

Ref<GameObject> PlayingTest::Find(std::string_view name) {
    for (const auto& object : AllGameObjects())
        if (object->Name() == name) return object.get();
    throw std::runtime_error(fmt::format("there is no object named {}", name));
}
