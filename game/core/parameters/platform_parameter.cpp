/*
 * Derives scales and offsets from the device the XR manager reports at each call, so nothing has
 * to be refreshed when the device or view changes.
 */
#include "game/core/parameters/platform_parameter.h"

using Corvalen::EngineLibrary::XR::XRManager;
using Engine::Vector3;

namespace Corvalen::Parameter {
namespace {

bool IsCardboard() {
    return PlatformParameter::GetDevice() == XRManager::TargetXRDevice::Cardboard;
}

}  // namespace

const std::map<int, SceneQualitySettingData> PlatformParameter::QualitySettingDictionary;
const std::map<int, int> PlatformParameter::ResetCameraRotationSceneNoDictionary;

XRManager::TargetXRDevice PlatformParameter::GetDevice() {
    return XRManager::Instance().TargetDevice();
}

float PlatformParameter::GetObjectScale() {
    return IsCardboard() ? BaseObjectScale : VRObjectScale;
}

float PlatformParameter::GetVRScale() {
    // Off Cardboard the object scale is `VRObjectScale` itself, so with the view on this is 1.2 /
    // 1.2 = 1.
    return IsCardboard() || !XRManager::Instance().IsVRMode() ? 1 : VRObjectScale / GetObjectScale();
}

float PlatformParameter::GetInverseVRScale() {
    // The divisor is 1 or a quotient of positive constants, never zero.
    return 1 / GetVRScale();
}

float PlatformParameter::GetVRScaleSqr() {
    return GetVRScale() * GetVRScale();
}

Vector3 PlatformParameter::GetPlayerCameraOffset() {
    return {0, IsCardboard() ? 0 : 0.15f, -0.05f};
}

float PlatformParameter::GetTipsScale() {
    return IsCardboard() ? 0.4f : 0.2f;
}

Vector3 PlatformParameter::GetTipsPosOffset() {
    return {IsCardboard() ? 40 : 20, 0, 0};
}

}  // namespace Corvalen::Parameter
