#pragma once

#include "engine/ui/button.h"
#include "engine/xr/viewer.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/devices/xr/xr_manager.h"
#include "tests/support/playing_test.h"

/// The playing scene with its real rig and overlay, on any of the devices.
class DeviceTest : public PlayingTest {
protected:
    using XRManager = Corvalen::EngineLibrary::XR::XRManager;
    using Device = XRManager::TargetXRDevice;

    /// Oculus is chosen by its loader. No loader chooses the consoles, so those are set.
    void UseDevice(Device device) {
        host.xrLoaderName = device == Device::Oculus ? "Oculus Loader" : "Cardboard Loader";
        Restart();
        if (device > Device::Oculus) Xr().ChangeInputAndCamera(device);
    }

    void EnterIn(PlayMode mode, std::string_view field = "") {
        Options().SetPlayMode(mode);
        Enter(field);
    }

    static XRManager& Xr() { return XRManager::Instance(); }
    static Engine::Ref<Engine::ViewerOverlay> Overlay() { return Engine::ViewerOverlay::Instance(); }

    /// Yaw and pitch, both signed; positive is right and down.
    static Engine::Vector2 View() {
        const Engine::Vector3 angles = ThePlayer()->MainCameraRoot()->EulerAngles();
        return {Engine::DeltaAngle(0, angles.y), Engine::DeltaAngle(0, angles.x)};
    }
    static auto Faces(float yaw, float pitch) { return IsNear(Engine::Vector2(yaw, pitch), 0.2f); }

    /// A drag that makes one of the moves in each frame.
    void Drag(Engine::MouseButton button, Engine::Vector2 from, std::initializer_list<Engine::Vector2> moves) {
        host.MoveMouse(from);
        host.SetMouseButton(button, true);
        Step();
        for (const Engine::Vector2 move : moves) {
            host.MoveMouse(host.MousePosition() + move);
            Step();
        }
        host.SetMouseButton(button, false);
        Step();
    }
};
