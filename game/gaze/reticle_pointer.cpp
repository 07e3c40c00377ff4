/*
 * Shows what the player gazes at and how far the gaze has come toward a decision. SetReticle takes
 * or releases a target, and Update then fills the ring from that target's gaze time and keeps the
 * reticle in front of the surface hit. A released action target is remembered for a short window,
 * so that returning to it resumes part of its progress. In camera mode the same calls also steer
 * the camera's focus mark.
 */
#include "game/gaze/reticle_pointer.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/core/project_define.h"
#include "game/gaze/camera/camera_mode_controller.h"
#include "game/gaze/visit.h"

namespace Corvalen {

using namespace Engine;
using Icon = ModelController::GazedAtInfo::ReticleIconType;

namespace {

constexpr int FlatViewSortingOrder = 105;
// Keeps the depth above zero; the depth is also used as the scale, which would otherwise collapse.
constexpr float NearestDepth = 0.0001f;

std::string_view IconName(Icon type) {
    switch (type) {
        case Icon::Default: return "Reticle_Default";
        case Icon::Action: return "Reticle_Action";
        case Icon::Talk: return "Reticle_Talk";
        case Icon::Camera: return "Reticle_Camera";
        case Icon::CameraCancel: return "Reticle_CameraCancel";
        case Icon::Move: return "Reticle_Move";
        case Icon::NextScene: return "Reticle_NextScene";
    }
    return {};
}

// Null without a player, so callers test the result.
Ref<CameraModeController> CameraMode() {
    const auto player = Visit::ThePlayer();
    return player ? player->GetCameraModeController() : nullptr;
}

/// Holds a flag up for as long as a routine lives, however that ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    // A copy would lower the flag when it died, while the first holder was still alive.
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace

void ReticlePointer::Describe(Fields& fields) {
    XRBasePointer::Describe(fields);
    fields("maxReticleDistance", maxReticleDistance);
    fields("animator", animator);
    fields("reticle", reticle);
    fields("circle", circle);
    fields("reticleIconAtlas", reticleIconAtlas);
    fields("minZ", minZ);
    fields("maxZ", maxZ);
    fields("preGazedEnableTime", preGazedEnableTime);
    fields("preGazedMinTime", preGazedMinTime);
    fields("isZDistanceConsider", isZDistanceConsider);
    fields("isViewAlwaysReticlePointer", isViewAlwaysReticlePointer);
}

void ReticlePointer::Start() {
    XRBasePointer::Start();
    circle->SetFillAmount(0);
    myCanvas = GetComponent<Canvas>();
    SetEnableReticleTransparent(true);
    SetEnableCameraFocus(false);
}

bool ReticlePointer::IsAvailable() const {
    if (!PointerTransform() || !Enabled()) return false;
    // View mode blocks the pointer except while the game is paused.
    if (Visit::IsViewMode() && !Visit::IsPaused()) return false;
    return recieveGaze || systemRecieveGaze;
}

void ReticlePointer::SetReticle(const std::shared_ptr<GazedAtInfo>& info, bool cameraMode) {
    // Stored first because both Take and LetGo read it. A target that does not suit the mode is
    // ignored, and the current one stays.
    isCameraMode = cameraMode;
    if (!info)
        LetGo();
    else if (isCameraMode ? info->IsCameraTarget() : info->IsActionTarget())
        Take(info);
}

void ReticlePointer::Take(const std::shared_ptr<GazedAtInfo>& info) {
    Visit::PlaySystemSound(BaseProjectDefine::GazeIconViewSEPath);
    // In camera mode a target counts as something to photograph, with the camera icon and focus,
    // unless it is the cancel icon or carries the pause tag. Those two keep their own icon.
    const bool isSubject = isCameraMode && info->IconType() != Icon::CameraCancel &&
                           info->ObjectTagName() != BaseProjectDefine::PauseEventTagName;
    reticle->SetSprite(GetIcon(isSubject ? Icon::Camera : info->IconType()));
    SetEnableReticleTransparent(false);
    if (isCameraMode) SetEnableCameraFocus(isSubject);

    if (myCanvas && !Visit::IsHeadsetView()) myCanvas->SetSortingOrder(FlatViewSortingOrder);
    circle->SetFillAmount(0);
    // Update divides by this time, so zero is replaced with a tiny value. It must come before
    // CarriedOverTime, which reads it too.
    if (info->GazeDecisionTime() == 0) info->SetGazeDecisionTime(0.01f);
    info->SetStartTime(CarriedOverTime(*info));
    CalcZPos(info->GazedExtrudeDistance());
    targetInfo = info;
}

float ReticlePointer::CarriedOverTime(const GazedAtInfo& info) const {
    // The name is compared as well, so an info whose object name has changed since its release
    // starts from zero.
    if (preTargetInfo.get() != &info || info.ObjectName() != preTargetInfoName) return 0;
    // Progress fades with the time spent away: 1 second of gazing, with half of the window left,
    // keeps 0.5 seconds.
    const float kept = info.PreGazedTime() * InverseLerp(0, preGazedEnableTime, preGazedEnableRemainigTime);
    // A glance back at a ring that was nearly full should not decide by surprise.
    return info.GazeDecisionTime() - kept < preGazedMinTime ? preGazedMinTime : kept;
}

void ReticlePointer::LetGo() {
    reticle->SetSprite(GetIcon(Icon::Default));
    circle->SetFillAmount(0);
    // Must run before targetInfo is cleared below. The name is kept apart from the info so that
    // CarriedOverTime can notice a change.
    if (targetInfo && targetInfo->IsActionTarget()) {
        preTargetInfo = targetInfo;
        preTargetInfoName = targetInfo->ObjectName();
        preGazedEnableRemainigTime = preGazedEnableTime;
    }
    SetEnableReticleTransparent(true);
    // The focus is reset only if the call that released the target was itself made in camera mode.
    if (const auto camera = CameraMode(); camera && isCameraMode) {
        camera->SetFocus(false);
        camera->ResetFocusZScale();
    }
    targetInfo = nullptr;
}

Ref<GameObject> ReticlePointer::GetGazedTargetObject() const {
    return targetInfo ? targetInfo->GazedObject() : nullptr;
}

// After this CarriedOverTime gives 0 for the next target, even if it is the same one.
void ReticlePointer::ResetPreGazedInfo() {
    preTargetInfo = nullptr;
    preTargetInfoName.clear();
    preGazedEnableRemainigTime = 0;
}

void ReticlePointer::Update() {
    if (!targetInfo) {
        // The window runs down only while nothing is gazed at.
        preGazedEnableRemainigTime = std::max(0.0f, preGazedEnableRemainigTime - Time::FixedDeltaTime);
        return;
    }
    // Take has already used the remaining time, so the window closes until the next release.
    preGazedEnableRemainigTime = 0;
    // Once the gaze is decided the ring stays full and the depth is no longer updated.
    if (targetInfo->IsOverGazedTime()) {
        circle->SetFillAmount(1);
    } else {
        circle->SetFillAmount(targetInfo->CurrentGazedTime() / targetInfo->GazeDecisionTime());
        CalcZPos(targetInfo->GazedExtrudeDistance());
    }
}

void ReticlePointer::CalcZPos(float extrudeDistance) {
    const RaycastResult hit = CurrentRaycastResult();
    // Without a valid hit the reticle keeps its last depth and scale.
    if (!isZDistanceConsider || !hit.IsValid()) return;

    const float vrScale = Parameter::PlatformParameter::GetVRScale();
    // Below a scale of 1 the gap shrinks further: an extrude of 0.2 gives 0.2 at scale 1 but 0.05
    // at scale 0.5.
    const float standOff = extrudeDistance * (vrScale < 1 ? vrScale * 0.5f : vrScale);
    float z = hit.distance - standOff;
    // With a stand-off of 0.2, a hit at 2 gives 1.8. A hit at 0.3 would give 0.1 and is moved out
    // to 0.2. A hit at 0.15 would fall behind the origin, so the reticle goes just in front of the
    // surface, at 0.1499.
    if (z < standOff) z = z < NearestDepth ? hit.distance - NearestDepth : standOff;
    z = std::min(maxZ, std::max(NearestDepth, z));

    const Ref<Transform> transform = PointerTransform();
    transform->SetLocalPosition({Vector2(transform->LocalPosition()), z});
    // Scaling with the depth keeps the same apparent size seen from the local origin.
    transform->SetLocalScale(Vector3(z));
    if (const auto camera = CameraMode(); camera && isCameraMode) camera->SetFocusZScale(z, z);
}

Routine ReticlePointer::PlayDecisionAnimation(bool isSkip) {
    // Lives in the routine, so the flag stays up across the waits below.
    const RaisedFlag isPlaying(isPlayingReticleCloseAnimation);
    animator->Play("Decision");
    // Gives the animator a frame to enter the new state before its end is awaited. A skipped
    // animation waits just one more frame.
    co_await NextFrame();
    if (isSkip)
        co_await NextFrame();
    else
        co_await WaitForStateEnd(animator);
}

void ReticlePointer::ResetDefaultAnimation() {
    if (animator) animator->Play("Default");
}

void ReticlePointer::SetEnableCameraFocus(bool enable) {
    if (const auto camera = CameraMode()) camera->SetFocus(enable);
}

void ReticlePointer::SetCameraFocusActive(bool enable) {
    if (const auto camera = CameraMode()) camera->SetFocusActive(enable);
}

AssetRef<Sprite> ReticlePointer::GetIcon(Icon type) const {
    return reticleIconAtlas->GetSprite(IconName(type));
}

void ReticlePointer::SetEnableReticleTransparent(bool isTransparent) {
    // With the always-visible option the colour is left alone in both directions.
    if (!isViewAlwaysReticlePointer) reticle->SetColor(Color::White.WithAlpha(isTransparent ? 0 : 1));
}

}  // namespace Corvalen
