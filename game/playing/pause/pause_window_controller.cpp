/*
 * Puts a pause window in front of the player's head and lays a gaze target over each of its
 * buttons. Either `Setup` places the window through `Place` and then builds the targets, whose
 * colliders are kept so that they can be switched together. `Place` also records the head position
 * and window direction that `Update` measures from. Only the menu overload sets `pauseMenuWindow`,
 * which is why a pop-up stays still.
 */
#include "game/playing/pause/pause_window_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/core/pause_manager.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/menus/generic_pop_up.h"
#include "game/playing/pause/pause_menu_window.h"
#include "game/playing/pause/pause_window_action_component.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

namespace {

/// The share of the remaining way that the window moves in a frame.
constexpr float FollowRate = 0.05f;

}  // namespace

void PauseWindowController::Describe(Fields& fields) {
    fields("okPrefab", okPrefab);
    fields("cancelPrefab", cancelPrefab);
    fields("modeChangePrefab", modeChangePrefab);
    fields("isPlayerFront", isPlayerFront);
    fields("zDistance", zDistance);
    fields("isFixedPosY", isFixedPosY);
    fields("offsetPosY", offsetPosY);
    fields("followZRange", followZRange);
    fields("gazedExtrudeDistance", gazedExtrudeDistance);
}

// `Place` uses this scaled distance, so `Start` has to run before `Setup`; until then
// `defaultPosZ` is 0 and the window would land on the head.
void PauseWindowController::Start() {
    defaultPosZ = zDistance * Parameter::PlatformParameter::GetVRScale();
}

void PauseWindowController::Setup(Ref<GenericPopUp> windowPopup) {
    this->windowPopup = windowPopup;
    Place(windowPopup->GetTransform());
    okButtonCollider = CreateGazeButton(okPrefab, windowPopup->UIOkButton());
    cancelButtonCollider = CreateGazeButton(cancelPrefab, windowPopup->UICancelButton());
}

void PauseWindowController::Setup(Ref<PauseMenuWindow> menuWindow) {
    pauseMenuWindow = menuWindow;
    Place(menuWindow->GetTransform());
    okButtonCollider = CreateGazeButton(okPrefab, menuWindow->UICampEndButton());
    cancelButtonCollider = CreateGazeButton(cancelPrefab, menuWindow->UICloseButton());
    modeChangeButtonCollider = CreateGazeButton(modeChangePrefab, menuWindow->UIModeChangeButton());
}

void PauseWindowController::Place(const Ref<Transform>& window) {
    const auto player = Player::PlayerController::Instance();
    // Leaving here keeps the window where it is and `baseTransform` unset, which also keeps
    // `Update` idle.
    if (!isPlayerFront || !player) return;
    baseTransform = player->MainCameraRoot();

    Vector3 ahead = baseTransform->Forward();
    // Dropping the height keeps a tilted head from raising or lowering the window; normalizing
    // afterwards restores the full distance.
    if (isFixedPosY) ahead.y = 0;
    defaultCameraPosition = baseTransform->Position();
    defaultWindowPosition = defaultCameraPosition + Normalized(ahead) * defaultPosZ + UpAxis * offsetPosY;
    window->SetPosition(defaultWindowPosition);
    window->LookAt(defaultCameraPosition);
    // Facing the head, it shows its back.
    window->SetLocalScale(window->LocalScale() * Vector3(-1, 1, 1));
    // Taken after `LookAt`, so it points from the window back to the head, and `Update` has to
    // negate it.
    windowForwardDir = window->Forward();
    isFollowZ = EngineLibrary::PauseManager::Instance()->IsExistStick2D();
}

Ref<BoxCollider> PauseWindowController::CreateGazeButton(const AssetRef<Template>& source,
                                                         const Ref<Common::UIButtonComponent>& button) {
    // An empty result is allowed: `SetButtonColliderEnable` skips colliders that were not made.
    if (!source || !button || !PlayingSceneController::Instance()) return {};
    const Ref<GameObject> target = Instantiate(source, button->GetTransform());
    const auto action = target->GetComponent<PauseWindowActionComponent>();
    action->SetUIButton(button);
    action->SetOnDecision([button] {
        if (button) button->Push();
    });
    target->GetComponent<GazedAtObjectAction>()->SetGazedExtrudeDistance(gazedExtrudeDistance);
    return target->GetComponent<BoxCollider>();
}

void PauseWindowController::SetButtonColliderEnable(bool enable) {
    for (const auto& collider : {okButtonCollider, cancelButtonCollider, modeChangeButtonCollider})
        if (collider) collider->SetEnabled(enable);
}

void PauseWindowController::Update() {
    if (!isFollowZ || !pauseMenuWindow || !baseTransform) return;

    Transform& window = *pauseMenuWindow->GetTransform();
    const Vector3 ahead = -windowForwardDir;
    // Only backward movement counts. With `defaultPosZ` 0.8 and the head 0.2 further back, the
    // target lies 0.6 ahead of the first head position, which is 0.8 from the head now. Moving
    // forward gives a negative value, cut to 0.
    const float movedBack = std::max(glm::dot(defaultCameraPosition - baseTransform->Position(), ahead), 0.0f);
    const Vector3 position = window.Position();
    Vector3 target = defaultCameraPosition + ahead * (defaultPosZ - movedBack);
    // The height is left alone, so following does not undo `offsetPosY`.
    target.y = position.y;
    window.SetPosition(Lerp(position, target, FollowRate));
}

}  // namespace Corvalen::ModelController
