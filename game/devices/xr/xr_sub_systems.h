#pragma once

#include "game/devices/xr/xr_manager.h"

namespace Corvalen::EngineLibrary::XR {

/// What differs between headset devices.
class IPlatformXRSubSystem : public Engine::Object {
public:
    virtual void Initialize() = 0;
    /// A switch that reports nothing has succeeded.
    virtual Engine::Routine ChangeVRMode(bool enable, XRManager::ResultCallback action) = 0;
    virtual void Recenter() = 0;
    virtual bool IsConnected() const { return true; }
    virtual bool IsLost() const { return false; }
};

/// Switches the viewer's stereo view behind the overlay's cover.
class CardboardXRSubSystem final : public IPlatformXRSubSystem {
public:
    void Initialize() override {}
    Engine::Routine ChangeVRMode(bool enable, XRManager::ResultCallback action) override;
    void Recenter() override;

    static Engine::Routine FadeoutBeforeSwitchVRMode();
    static Engine::Routine FadeinAfterSwitchVRMode();
};

/// Starts and stops the loader.
class OculusXRSubSystem final : public IPlatformXRSubSystem {
public:
    void Initialize() override;
    Engine::Routine ChangeVRMode(bool enable, XRManager::ResultCallback action) override;
    void Recenter() override;

private:
    bool hasVRFocus = true;
    bool hasInputFocus = true;
};

}  // namespace Corvalen::EngineLibrary::XR
