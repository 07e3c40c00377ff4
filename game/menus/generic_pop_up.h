#pragma once

#include <functional>
#include <string_view>

#include "game/core/project_define.h"
#include "game/menus/list_select_window.h"

namespace Engine {
class EventTrigger;
class Text;
}  // namespace Engine

namespace Corvalen {

/// The modal dialog. It reports exactly one event, to one of the caller's two actions, which is expected to close it.
class GenericPopUp : public Common::ListSelectWindow {
public:
    using Action = std::function<void()>;

    /// Which action a touch outside the dialog, the cancel alias and the back key run.
    enum class OutAreaEventType { None = 0, OK = 1, Cancel = 2 };
    enum class PushEventType { None = 0, OK = 1, Cancel = 2, OutArea = 3 };

    static constexpr char GenericPopUpPrefabPath[] = "Prefabs/UI/GenericPopUp";
    static constexpr char GenericPopUpOpenAnimName[] = "GenericPopup_Open";
    static constexpr char GenericPopUpCloseAnimName[] = "GenericPopup_Close";

    /// Opens a pop-up; nothing when the template is missing. Without a cancel action it has no Cancel button.
    static Engine::Ref<GenericPopUp> Create(const Engine::Ref<Engine::Transform>& parentTransform,
                                            OutAreaEventType outAreaType, Action okButtonEvent,
                                            Action cancelButtonEvent = {});
    /// The same, neither set up nor opened.
    static Engine::Ref<GenericPopUp> CreateOnly(const Engine::Ref<Engine::Transform>& parentTransform);
    /// Loads the template and keeps it for the run.
    static void LoadResource();

    void Describe(Engine::Fields& fields) override;

    using ListSelectWindow::Initialize;
    /// Sets the buttons up and starts opening.
    void Initialize(OutAreaEventType outAreaType, Action okButtonEvent, Action cancelButtonEvent);
    /// An empty id gives an empty title or explanation, and leaves a caption as it is.
    void SetTextID(std::string_view titleTextID, std::string_view explanationTextID,
                   std::string_view okButtonTextID = {}, std::string_view cancelButtonTextID = {});
    void SetOkButton(Action okButtonEvent);
    void SetCancelButton(Action cancelButtonEvent);
    using ListSelectWindow::SetButton;
    /// Centres the active buttons in a row.
    void SetButton();

    void PlayOpenAnimation();
    Engine::Routine PlayOpenAnimationCoroutine();
    void PlayCloseAnimation();
    /// Ends by destroying the pop-up.
    Engine::Routine PlayCloseAnimationCoroutine();
    /// Starts closing.
    void Destroy() { PlayCloseAnimation(); }
    /// As if Cancel had been clicked.
    void Cancel();
    /// As if the outside had been clicked.
    void PushOutArea();

    const Engine::Ref<Engine::Button>& OKButton() const { return okButton; }
    const Engine::Ref<Engine::Button>& CancelButton() const { return cancelButton; }
    const ButtonRef& UIOkButton() const { return uiOkButton; }
    const ButtonRef& UICancelButton() const { return uiCancelButton; }
    const Engine::Ref<Engine::Image>& OutAreaImage() const { return outAreaImage; }
    const Engine::Ref<Engine::GameObject>& Background() const { return background; }
    bool IsOpenFinished() const { return isOpenFinished; }
    PushEventType CurrentPushEventType() const { return currentPushEventType; }

protected:
    void Update() override;
    bool IsBlockingImage(const Engine::Ref<Engine::GameObject>& object) const override;
    /// The closing, short of the destruction.
    Engine::Routine AnimateClosing();

private:
    void Listen(Engine::Event& event, PushEventType type, const char* seKey, Action action);

    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Image> outAreaImage;  ///< It must carry an event trigger.
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> explanationText;
    Engine::Ref<Engine::Text> okButtonText;
    Engine::Ref<Engine::Text> cancelButtonText;
    Engine::Ref<Engine::GameObject> background;
    Engine::Ref<Engine::Animator> animator;
    std::string windowOpenSeKey = BaseProjectDefine::UIPopupSEPath;
    float spacing = 250;  ///< Between the buttons.
    ButtonRef uiOkButton;
    ButtonRef uiCancelButton;
    bool isEvent = false;  ///< Still opening, or an event has been taken: clicks are ignored.
    bool isOpenFinished = false;
    PushEventType currentPushEventType = PushEventType::None;
    Engine::Ref<Engine::EventTrigger> outAreaImageEventTrigger;
};

}  // namespace Corvalen
