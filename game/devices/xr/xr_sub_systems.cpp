/*
 * Carries out the switch into and out of the headset view for two kinds of device. The cardboard
 * switch closes a cover over the screen, changes the viewer's mode behind it and holds it shut;
 * opening the cover again is left to a separate routine. The Oculus switch starts or stops the XR
 * loader instead, and its focus flags follow the runtime's events.
 */
#include "game/devices/xr/xr_sub_systems.h"

#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/xr/headset.h"
#include "engine/xr/viewer.h"
#include "engine/xr/xr_loader.h"
#include "game/core/project_define.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

namespace {

constexpr float CoverCloseSpeed = 3;  ///< Alpha a second.
constexpr float CoverOpenSpeed = 2;
constexpr float CoverHoldTime = 0.3f;

Ref<Image> Cover() {
    const Ref<ViewerOverlay> overlay = ViewerOverlay::Instance();
    return overlay ? overlay->ScreenImage() : nullptr;
}

/// Takes its first step in the frame that starts it.
Routine FadeCover(Ref<Image> cover, float alpha, float target, float speed) {
    // The cover is tested again in each frame, so the fade ends quietly if the overlay goes away.
    while (cover) {
        // At 0.02 seconds a frame and a speed of 3, alpha moves 0.06 a step, so closing takes
        // about a third of a second. MoveTowards stops exactly on the target, which makes the
        // equality test below reliable.
        alpha = MoveTowards(alpha, target, Time::DeltaTime() * speed);
        cover->SetColor(BaseProjectDefine::WhiteColor.WithAlpha(alpha));
        if (alpha == target) break;
        co_await NextFrame();
    }
}

}  // namespace

Routine CardboardXRSubSystem::ChangeVRMode(bool enable, XRManager::ResultCallback) {
    co_await FadeoutBeforeSwitchVRMode();
    Viewer::SetVRViewEnabled(enable);
    // Keeps the cover shut a little longer, so that the first frames of the new view stay hidden.
    co_await WaitForSeconds(CoverHoldTime);
}

void CardboardXRSubSystem::Recenter() {
    HeadTracker::Instance().Recenter(true);
}

Routine CardboardXRSubSystem::FadeoutBeforeSwitchVRMode() {
    const Ref<Image> cover = Cover();
    if (!cover) co_return;
    // The fade-in leaves the cover's object inactive, so it must be woken before its alpha can
    // show.
    cover->GetGameObject()->SetActive(true);
    co_await FadeCover(cover, 0, 1, CoverCloseSpeed);
}

Routine CardboardXRSubSystem::FadeinAfterSwitchVRMode() {
    const Ref<Image> cover = Cover();
    if (!cover) co_return;
    co_await FadeCover(cover, 1, 0, CoverOpenSpeed);
    co_await NextFrame();
    // Tested again because the overlay may have gone during the waits.
    if (cover) cover->GetGameObject()->SetActive(false);
}

void OculusXRSubSystem::Initialize() {
    HeadsetRuntime& runtime = HeadsetRuntime::Instance();
    runtime.vrFocusLost.AddListener(this, [this] { hasVRFocus = false; });
    runtime.vrFocusAcquired.AddListener(this, [this] { hasVRFocus = true; });
    runtime.inputFocusLost.AddListener(this, [this] { hasInputFocus = false; });
    runtime.inputFocusAcquired.AddListener(this, [this] { hasInputFocus = true; });
}

Routine OculusXRSubSystem::ChangeVRMode(bool enable, XRManager::ResultCallback action) {
    XRLoaderManager& loaders = XRLoaderManager::Instance();
    if (!enable) {
        co_await NextFrame();
        if (!loaders.IsInitializationComplete()) co_return;
        // The subsystems run on the loader, so they stop before it is taken down.
        loaders.StopSubsystems();
        loaders.DeinitializeLoader();
        co_return;
    }

    if (!loaders.IsInitializationComplete()) co_await loaders.InitializeLoader();
    if (loaders.IsInitializationComplete()) loaders.StartSubsystems();
    co_await NextFrame();
    HeadsetRuntime::Instance().usesDynamicFoveation = true;
    HeadsetRuntime::Instance().foveationLevel = HeadsetRuntime::FoveationLevel::High;
    if (action) action(XRManager::ErrorCode::Success);
}

void OculusXRSubSystem::Recenter() {
    HeadsetRuntime::RecenterPose();
}

}  // namespace Corvalen::EngineLibrary::XR
