#pragma once

#include "game/devices/xr/xr_camera_controller.h"

namespace Corvalen::EngineLibrary::Platform {

/// Sets up the scene's camera rig, and adds the viewer's overlay on the device that has one.
class PlatformObjectSelector : public Engine::Component {
public:
    static constexpr char CARDBOARD_UI_OVERLAY_PREFAB[] = "Prefabs/XR/XRCardboardUI";

    void Describe(Engine::Fields& fields) override;

    void InitializeXRObject();
    const Engine::Ref<XR::XRCameraController>& CameraController() const { return cameraController; }

private:
    Engine::Ref<XR::XRCameraController> cameraController;
};

}  // namespace Corvalen::EngineLibrary::Platform
