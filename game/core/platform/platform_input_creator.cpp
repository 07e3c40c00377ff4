/*
 * Picks the input subsystem by the XR manager's target device and hands ownership to the caller; a
 * device other than Oculus or Cardboard gets the PS4 one, so the result is not null.
 */
#include "game/core/platform/platform_input_creator.h"

#include "game/devices/input/key_tables.h"
#include "game/devices/xr/xr_manager.h"

namespace Corvalen::EngineLibrary {

std::unique_ptr<IPlatformInputSubSystem> PlatformInputCreator::GetPlatformInputSubSystem() {
    switch (XR::XRManager::Instance().GetTargetDevice()) {
        case XR::XRManager::TargetXRDevice::Oculus: return std::make_unique<OculusInputSubSystem>();
        case XR::XRManager::TargetXRDevice::Cardboard: return std::make_unique<CardboardInputSubSystem>();
        default: return std::make_unique<PS4InputSubSystem>();
    }
}

}  // namespace Corvalen::EngineLibrary
