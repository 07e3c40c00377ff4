/*
 * Works out the mouse drag that turns the player's head from its present local angles to wanted
 * ones. A world point is first converted to such angles, so both entries share one calculation.
 */
#include "tools/autoplay/head_turn.h"

#include "engine/scene/application.h"
#include "engine/xr/head_tracker.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/playing/player/player_controller.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;

HeadTurn HeadTurn::To(float yaw, float pitch) {
    const Vector3 now = Player::PlayerController::Instance()->MainCameraRoot()->LocalEulerAngles();
    // DeltaAngle takes the short way round: yaw 350 to 10 is 20 degrees right. Pitch is negated
    // because positive looks down.
    const Vector2 rightAndUp(DeltaAngle(now.y, yaw), -DeltaAngle(now.x, pitch));
    const bool isSwipe = ParameterManager::Instance().GetPlayMode() == ParameterManager::PlayModeType::Swipe;
    // The minus makes a swipe run against the turn.
    const float degreesPerPixel = isSwipe ? -EngineLibrary::XR::XRCameraController::velocity
                                          : HeadTracker::DegreesPerScreenHeight / Screen::Size().y;
    const Vector2 middle = Screen::Size() / 2.0f;
    return {isSwipe ? MouseButton::Left : MouseButton::Right, middle, middle + rightAndUp / degreesPerPixel,
            glm::length(rightAndUp)};
}

HeadTurn HeadTurn::Towards(Vector3 point) {
    const Transform& head = *Player::PlayerController::Instance()->MainCameraRoot();
    // The angles are local, so the direction must be in the parent's space.
    const Vector3 angles = EulerAngles(LookRotation(head.Parent()->InverseTransformDirection(point - head.Position())));
    return To(angles.y, angles.x);
}

}  // namespace Autoplay
