/*
 * Widens the cameras' field of view in proportion to how much taller than 16:9 the screen is, up
 * to maxFov. Start records the authored angle, which SetNewFoV scales and SetDefaultFoV puts back.
 */
#include "game/devices/xr/cardboard_camera_settings.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/xr/viewer.h"

namespace Corvalen::EngineLibrary::Platform {

using namespace Engine;

namespace {

constexpr float FallbackFov = 40;

/// How much taller than 16:9 the screen is.
float Tallness() {
    // A 2048x1536 screen gives 0.75 / 0.5625 = 1.33, and 1920x1080 gives 1. With a default of 40
    // and a maximum of 50, the former asks for 53.3 and gets 50.
    return Screen::Size().y / Screen::Size().x / 0.5625f;
}

}  // namespace

void CardboardCameraSettings::Describe(Fields& fields) {
    fields("maxFov", maxFov);
}

void CardboardCameraSettings::Start() {
    isTablet = Tallness() > 1;
    // Must be read before the widening, or the widened angle would become the default.
    defaultFov = GetDefaultFoV();
    if (isTablet) SetNewFoV();
}

std::vector<Ref<Camera>> CardboardCameraSettings::Cameras() const {
    if (const auto rig = GetComponent<ViewerMainCamera>())
        return {rig->NoVRCamera(), rig->LeftCamera(), rig->RightCamera()};
    if (const auto camera = GetComponent<Camera>()) return {camera};
    return {};
}

float CardboardCameraSettings::GetDefaultFoV() const {
    const auto cameras = Cameras();
    return cameras.empty() ? FallbackFov : cameras.front()->FieldOfView();
}

void CardboardCameraSettings::SetNewFoV() {
    if (isTabletFoV || Tallness() <= 1) return;
    for (const Ref<Camera>& camera : Cameras()) {
        camera->SetFieldOfView(GetNewFoV(Tallness()));
        // Set inside the loop, so without cameras the flag stays false and a later call can try
        // again.
        isTabletFoV = true;
    }
}

void CardboardCameraSettings::SetDefaultFoV() {
    for (const Ref<Camera>& camera : Cameras()) camera->SetFieldOfView(defaultFov);
    isTabletFoV = false;
}

}  // namespace Corvalen::EngineLibrary::Platform
