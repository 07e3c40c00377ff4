#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/routine.h"

namespace Engine {

/// Brings up the loader that the host offers. It is initialised, but not started, when the run begins.
class XRLoaderManager {
public:
    static XRLoaderManager& Instance();
    XRLoaderManager();

    /// Empty while there is no active loader.
    const std::string& ActiveLoaderName() const { return activeLoaderName; }
    bool IsInitializationComplete() const { return !activeLoaderName.empty(); }
    bool AreSubsystemsRunning() const { return areSubsystemsRunning; }

    /// Takes a frame, and leaves no active loader when the host offers none.
    Routine InitializeLoader();
    void StartSubsystems() { areSubsystemsRunning = IsInitializationComplete(); }
    void StopSubsystems() { areSubsystemsRunning = false; }
    void DeinitializeLoader();

private:
    std::string activeLoaderName;
    bool areSubsystemsRunning = false;
};

namespace XRSettings {

/// Whether a headset view is on: the viewer's, or a started loader's.
bool Enabled();
float EyeTextureResolutionScale();
void SetEyeTextureResolutionScale(float scale);
/// In pixels: half the screen at that scale.
Vector2 EyeTextureSize();

}  // namespace XRSettings
}  // namespace Engine
