#pragma once

#include "game/core/parameters/platform_parameter.h"

namespace Corvalen::Field {

inline bool IsCardboardDevice() {
    return Parameter::PlatformParameter::GetDevice() == EngineLibrary::XR::XRManager::TargetXRDevice::Cardboard;
}

/// Picks from a pair of authored values. The Oculus one serves every device but Cardboard.
template <class T>
T ByDevice(const T& cardboard, const T& oculus) {
    return IsCardboardDevice() ? cardboard : oculus;
}

}  // namespace Corvalen::Field
