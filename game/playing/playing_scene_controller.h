#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/template.h"
#include "engine/base/color.h"
#include "game/core/parameters/game_scene_parameter.h"
#include "game/playing/field/skybox_type.h"

namespace Engine {
class Canvas;
class Material;
}  // namespace Engine

namespace Corvalen {

namespace EngineLibrary {
class AudioAmbientController;
namespace Platform {
class PlatformObjectSelector;
}
}  // namespace EngineLibrary
namespace Field {
class FieldController;
}
namespace Player {
class PlayerController;
class SubtitlesController;
}  // namespace Player

class EnvironmentLightSettings;
class GenericCursor;
class UIGameModeInformation;

/// Runs the visit: holds one field at a time with its sky and lightmaps, and replaces it on every field change.
class PlayingSceneController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr char FieldPrefabPath[] = "Scene{:03}";
    static constexpr float StartFadeInTime = 1;

    PlayingSceneController();
    ~PlayingSceneController() override;

    /// Empty outside the playing scene.
    static Engine::Ref<PlayingSceneController> Instance();
    /// The loaded field's controller. Empty outside the playing scene and while one field replaces another.
    static Engine::Ref<Field::FieldController> CurrentField();

    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Player::PlayerController>& GetPlayerController() const { return playerController; }
    const Engine::Ref<Player::SubtitlesController>& SubTitlesController() const { return subtitlesController; }
    const Engine::Ref<Engine::Canvas>& UIFrontCanvas() const { return uiFrontCanvas; }
    EngineLibrary::AudioAmbientController& GetAudioAmbientController() const { return *audioAmbientController; }
    const Engine::Ref<GenericCursor>& Cursor() const { return cursor; }
    void SetCursor(Engine::Ref<GenericCursor> value) { cursor = std::move(value); }
    /// True once the first field has faded in.
    bool IsSceneInitialized() const { return isSceneInitialized; }
    void SetIsSceneInitialized(bool value) { isSceneInitialized = value; }
    /// Empty while one field replaces another. It is set before the new field's components start, but after they wake.
    const Engine::Ref<Field::FieldController>& GetFieldController() const { return fieldController; }
    void SetFieldController(Engine::Ref<Field::FieldController> value) { fieldController = std::move(value); }

    /// Starts the visit in the field of the current scene number, or in the tracking check when there is none.
    void Initialize();
    Engine::Routine InitializeCoroutine(int startSceneNo);

    /// Replaces the field, with no fade. A field that cannot be loaded ends the program, and the routine never ends.
    Engine::Routine LoadSceneField(int sceneNo, Callback onLoaded = {});
    /// The player stands inside the field and is destroyed with it unless `isMovePlayer` is set.
    void CleanSceneField(bool isMovePlayer);

    /// Fades out to `color`, waits, replaces the field, fades in, and starts the new field's first events. Times are
    /// scaled seconds; a negative fade time skips that fade. A change asked for while another runs, or while the visit
    /// starts, begins once that one has ended, so changes run whole and in the order they were asked for.
    void ChangeSceneField(int sceneNo, float fadeoutTime, float waitTime, float fadeinTime, Engine::Color color,
                          Callback onFinished = {});
    /// The same for a caller that waits. It also returns when the scene is left before the change has ended.
    Engine::Routine ChangeSceneFieldCoroutine(int sceneNo, float fadeoutTime, float waitTime, float fadeinTime,
                                              Engine::Color color, Callback onFinished = {});
    /// Starts the field's first events, which end with their field. False when it has none.
    bool PlayEventIfNeed();
    void ResetCameraRotationIfNeeded(int beforeSceneNo, int sceneNo);

    void OnOpenPauseWindow(bool isWorldSpace);
    void OnClosePauseWindow(bool isWorldSpace);
    void OnChangeToTitle();

    void SetEnvironmentLight(Field::SkyboxType skyboxType);
    static std::string GetSkyboxPath(Field::SkyboxType skyboxType);
    Engine::Routine AddSkyboxCache(Field::SkyboxType skyboxType);
    /// A sky that fails to load leaves the previous one.
    Engine::Routine SetSkybox(Field::SkyboxType skyboxType);
    Engine::Routine InitializeSkybox(Field::SkyboxType skyboxType);
    /// Installs the lightmaps of that time of day in the order of their names. The plain skies have none and change
    /// nothing.
    Engine::Routine InitializeLightmap(Field::SkyboxType skyboxType);
    void ReleaseLightMapCache();
    /// The black and white skies stay unless `isAll` is set.
    void ReleaseSkyboxCache(bool isAll);

private:
    /// Held by a field change, and by the start of the visit, from its first step to its end. Turns are served in the
    /// order they were taken, so that one field is live at a time. A routine that ends or is stopped gives its turn up.
    class FieldChangeTurn {
    public:
        explicit FieldChangeTurn(PlayingSceneController& scene);
        FieldChangeTurn(const FieldChangeTurn&) = delete;
        FieldChangeTurn& operator=(const FieldChangeTurn&) = delete;
        ~FieldChangeTurn();

        bool IsServed() const { return scene.fieldChangeTurns.front() == number; }

    private:
        PlayingSceneController& scene;
        std::uint64_t number;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Routine RunFieldChange(int sceneNo, float fadeoutTime, float waitTime, float fadeinTime,
                                   Engine::Color color, Callback onFinished);
    /// Puts the new field's characters in their poses and gives them a moment, while the screen is covered.
    Engine::Routine SettleField();
    void ShowGameModeInformation(bool isWorldSpace);

    Engine::Ref<Engine::Transform> fieldTransform;
    Engine::Ref<Player::PlayerController> playerController;
    Engine::Ref<Player::SubtitlesController> subtitlesController;
    Engine::Ref<Engine::Canvas> uiFrontCanvas;
    Engine::Ref<EnvironmentLightSettings> environmentLightSettings;
    Engine::AssetRef<Engine::Template> uiGameModeInformaitonPrefab;

    Engine::Ref<GenericCursor> cursor;
    std::unique_ptr<EngineLibrary::AudioAmbientController> audioAmbientController;
    std::vector<Engine::LoadHandle<Engine::Template>> resourceHandleList;
    std::map<Field::SkyboxType, Engine::LoadHandle<Engine::Material>> cacheSkyboxDictionary;
    std::map<Field::SkyboxType, Engine::LabelHandle> cacheLightmapDictionary;
    bool isSceneInitialized = false;
    Engine::Ref<Field::FieldController> fieldController;
    Engine::Ref<EngineLibrary::Platform::PlatformObjectSelector> platformSelector;
    Engine::Ref<UIGameModeInformation> uiGameModeInformaiton;
    Parameter::GameSceneParameter::GameMode prevGameMode{};
    Engine::Ref<Engine::Transform> pauseMenuTransform;
    std::deque<std::uint64_t> fieldChangeTurns;  ///< Waiting and running, the running one first.
    std::uint64_t nextFieldChangeTurn = 0;
};

}  // namespace Corvalen
