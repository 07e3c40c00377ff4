#pragma once

#include <functional>
#include <string_view>

#include "game/core/singleton_component.h"

namespace Corvalen {
class GenericPopUp;
class PauseMenuWindow;
namespace ModelController {
class PauseWindowController;
}
}  // namespace Corvalen

namespace Corvalen::EngineLibrary {

/// Opens and closes the pause menu, holds time and sound while it is open, and leads from it back to the title. It has
/// no step of its own: whichever screen allows pausing calls `OnUpdate` in every frame.
class PauseManager : public Common::System::SingletonComponent<PauseManager> {
public:
    using OnOpen = std::function<void(bool isWorldSpace)>;
    using OnClose = std::function<void(bool isWorldSpace)>;
    using OnChangeToTitle = std::function<void()>;

    static constexpr char PauseWindowPrefabPath[] = "Prefabs/Pause/PauseWindowController";

    void Initialize();

    /// Serves the pending request if it may be served now, and drops it either way.
    void OnUpdate();
    /// Whether a request is pending and may be served.
    bool CheckPause() const;
    /// The pending request to pause or resume, raised by the overlay's close button and the back key.
    bool IsCardboardCloseButton() const { return isCardboardCloseButton; }
    void SetIsCardboardCloseButton(bool value) { isCardboardCloseButton = value; }
    /// False refuses every request.
    bool PauseEnable() const { return pauseEnable; }
    void SetPauseEnable(bool value) { pauseEnable = value; }

    /// True from the opening of the menu until its close animation has ended.
    bool IsPause() const { return isPause; }
    bool IsPauseWindowOpenFinished() const;
    /// True until the screen is black and the title requested. No fade-in starts meanwhile.
    bool IsReturnToTitle() const { return isReturnToTitle; }

    /// With the standard actions: back to the title, or close.
    void OpenPauseWindow();
    /// Does nothing while a menu exists or no canvas is set. The menu brings its own texts, whatever the ids.
    void OpenPauseWindow(std::function<void()> okButtonEvent, std::function<void()> cancelButtonEvent,
                         std::string_view titleTextID = {}, std::string_view explanationTextID = {},
                         std::string_view okButtonTextID = {}, std::string_view cancelButtonTextID = {});
    void ClosePauseWindow();
    void ToTitleFromPauseWindow();

    /// Hold and release time and sound without a menu.
    void Pause();
    void UnPause();
    void AudioPause();
    void AudioUnPause();
    /// The `AudioManager::AudioTypeBit`s that a pause holds in the current scene.
    int GetControlAudioTypeBit() const;

    const Engine::Ref<PauseMenuWindow>& GetPauseMenuWindow() const { return pauseMenuWindow; }
    Engine::Ref<Engine::Transform> PauseMenuWindowTransform() const;
    const Engine::Ref<ModelController::PauseWindowController>& GetPauseWindowController() const {
        return pauseWindowController;
    }
    /// The parent of the menu.
    const Engine::Ref<Engine::Transform>& CanvasTransform() const { return canvasTransform; }
    void SetCanvasTransform(Engine::Ref<Engine::Transform> value) { canvasTransform = std::move(value); }

    /// Panels that are stuck to the screen (`UIStick2D`) count themselves here.
    void IncreaseExistStick2D() { ++existStick2DCount; }
    void DecreaseExistStick2D() { --existStick2DCount; }
    bool IsExistStick2D() const { return existStick2DCount > 0; }

    /// Called in every frame, it holds the game behind a pop-up while the headset is missing.
    void OnConnectCheckUpdate();
    bool CheckConnectCheck() const;
    /// Switches the headset view off, closes the menu and opens the pop-up.
    Engine::Routine StartConnectCheckWindow();
    void OpenConnectCheckWindow();
    Engine::Routine CloseConnectCheckWindowCoroutine();
    /// Goes back into the headset view, or opens the pop-up again when there is still no headset.
    Engine::Routine ConnectCheckCoroutine();
    void FinishedConnectCheckWindow();
    bool IsConnectCheck() const { return isConnectCheck; }
    const Engine::Ref<Engine::Transform>& ConnectCheckWindowCanvasTransform() const {
        return connectCheckWindowCanvasTransform;
    }
    void SetConnectCheckWindowCanvasTransform(Engine::Ref<Engine::Transform> value) {
        connectCheckWindowCanvasTransform = std::move(value);
    }

    // These outlive the scene that sets them, so they capture `Ref`s and test them.
    OnOpen onOpen;
    OnClose onClose;
    OnChangeToTitle onToTitle;

private:
    std::function<void()> WithCollidersOff(std::function<void()> action);
    Engine::Routine WaitForMenuToClose();
    Engine::Routine ClosePauseWindowCoroutine();
    Engine::Routine ToTitleCoroutine();
    void RequestTitle();

    Engine::Ref<GenericPopUp> connectCheckWindow;
    Engine::Ref<PauseMenuWindow> pauseMenuWindow;
    Engine::Ref<ModelController::PauseWindowController> pauseWindowController;
    Engine::Ref<Engine::Transform> canvasTransform;
    Engine::Ref<Engine::Transform> connectCheckWindowCanvasTransform;
    bool pauseEnable = true;
    bool isPause = false;
    bool isConnectCheck = false;
    bool isReturnToTitle = false;
    bool isCardboardCloseButton = false;
    int existStick2DCount = 0;
    bool isClosing = false;
};

}  // namespace Corvalen::EngineLibrary
