/*
 * Tracks the host's XR loader and the scale of the eye textures for the whole run, and tells
 * whether a headset view is on, for which the phone viewer alone is enough.
 */
#include "engine/xr/xr_loader.h"

#include "engine/scene/application.h"
#include "engine/xr/viewer.h"

namespace Engine {
namespace {

struct EyeTexture {
    float scale = 1;
};

}  // namespace

XRLoaderManager& XRLoaderManager::Instance() {
    return RunWide<XRLoaderManager>();
}

XRLoaderManager::XRLoaderManager() : activeLoaderName(Application::GetHost().XRLoaderName()) {}

Routine XRLoaderManager::InitializeLoader() {
    co_await NextFrame();
    activeLoaderName = Application::GetHost().XRLoaderName();
}

void XRLoaderManager::DeinitializeLoader() {
    // Stopping comes first, so that subsystems are not reported as running without a loader.
    StopSubsystems();
    activeLoaderName.clear();
}

bool XRSettings::Enabled() {
    return Viewer::IsVRViewEnabled() || XRLoaderManager::Instance().AreSubsystemsRunning();
}
float XRSettings::EyeTextureResolutionScale() {
    return RunWide<EyeTexture>().scale;
}
void XRSettings::SetEyeTextureResolutionScale(float scale) {
    RunWide<EyeTexture>().scale = scale;
}
Vector2 XRSettings::EyeTextureSize() {
    // A 1920 by 1080 screen at scale 0.5 gives 480 by 540.
    return glm::round(Screen::Size() * Vector2(0.5f, 1) * EyeTextureResolutionScale());
}

}  // namespace Engine
