#pragma once

#include <map>

#include "engine/base/math.h"
#include "game/core/scenes/scene_quality_setting_data.h"
#include "game/devices/xr/xr_manager.h"

namespace Corvalen::Parameter {

/// The scales and offsets that depend on the headset device.
struct PlatformParameter {
    /// This edition is built for no one device; `GetDevice` tells which is in use.
    static constexpr auto TargetDevice = EngineLibrary::XR::XRManager::TargetXRDevice::None;
    static constexpr float BaseObjectScale = 1.5f;
    static constexpr float DefaultObjectScale = 1;
    static constexpr float VRObjectScale = 1.2f;

    /// By scene number. This edition has no entry in either.
    static const std::map<int, SceneQualitySettingData> QualitySettingDictionary;
    static const std::map<int, int> ResetCameraRotationSceneNoDictionary;

    static EngineLibrary::XR::XRManager::TargetXRDevice GetDevice();
    static float GetObjectScale();
    /// From the object scale to the headset view's; 1 on Cardboard and while that view is off.
    static float GetVRScale();
    static float GetInverseVRScale();
    static float GetVRScaleSqr();
    static Engine::Vector3 GetPlayerCameraOffset();
    static float GetTipsScale();
    static Engine::Vector3 GetTipsPosOffset();
};

}  // namespace Corvalen::Parameter
