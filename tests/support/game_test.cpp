/*
 * Brings the game's managers to an idle state without entering a game scene, and offers touches,
 * keys and templates to tests. Prepare runs in each new application, so a restart goes through the
 * same set-up. Input is set on the host and takes effect as frames are stepped.
 */
#include "tests/support/game_test.h"

#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/core/system_manager.h"
#include "game/core/text/font_manager.h"
#include "game/types.h"

using namespace Engine;
using namespace Common;
using namespace Corvalen;

void GameTest::PrepareContent() {
    RegisterGameTypes(Types());
    MountContent();
}

void GameTest::Prepare() {
    PrepareContent();
    // Preloading only saves time later in play; a test loads what it uses.
    Assets::Remove("Labels");
    const auto system = System::SystemManager::Instance();
    system->Initialize(GameSceneType::UNKNOWN);
    // The system needs frames to get ready, so they are stepped here. A failed ASSERT leaves this
    // function alone, skipping the set-up below.
    ASSERT_TRUE(StepUntil([&] {
        return system->IsInitialized() &&
               GameSceneManager::Instance()->SceneState() == GameSceneManager::SceneStateType::DEFAULT;
    }));

    EngineLibrary::FontManager::Instance().Initialize();
    EngineLibrary::AudioManager::Instance()->LoadVolumeParameter();
    FadeManager::Instance()->StartFadeIn(0);
}

std::filesystem::path GameTest::SaveFile() const {
    return host.dataFolder / ProjectDefine::SaveFileName;
}

Ref<GameObject> GameTest::SpawnTemplate(std::string_view path, const Ref<Transform>& parent) {
    const auto source = Assets::Load<Template>(path);
    // ASSERT needs a function that returns nothing, so a missing template is reported with EXPECT
    // and the path.
    EXPECT_TRUE(source) << path;
    return Instantiate(source, parent);
}

Ref<Transform> GameTest::SpawnTouchCanvas() {
    const auto canvas = Spawn(R"(
name: TouchCanvas
layer: UI
components: {Canvas: , CanvasScaler: , GraphicRaycaster: , EventSystem: , XRTouchInputModule: })");
    Step();
    return canvas->GetTransform();
}

// The object needs a RectTransform, whose centre is converted from local to screen coordinates.
Vector2 GameTest::ScreenPositionOf(const Ref<GameObject>& object) {
    const auto rect = object->GetComponent<RectTransform>();
    return rect->LocalToScreenPoint(rect->GetRect().Center()).value();
}

void GameTest::Touch(Vector2 position) {
    host.MoveMouse(position);
    host.SetMouseButton(MouseButton::Left, true);
    // The button stays down for two frames, and the frame after the release lets the game see it
    // go up.
    Step(2);
    host.SetMouseButton(MouseButton::Left, false);
    Step();
}

void GameTest::PressBack() {
    host.PressKey(KeyCode::Escape);
    Step(2);
}
