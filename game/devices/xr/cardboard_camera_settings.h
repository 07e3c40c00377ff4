#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Corvalen::EngineLibrary::Platform {

/// Widens the field of view on screens taller than 16:9.
class CardboardCameraSettings : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsTablet() const { return isTablet; }
    bool IsTabletFoV() const { return isTabletFoV; }

    float GetDefaultFoV() const;
    float GetNewFoV(float rate) const { return std::min(maxFov, defaultFov * rate); }
    void SetNewFoV();
    void SetDefaultFoV();

private:
    void Start() override;

    /// The single view comes first.
    std::vector<Engine::Ref<Engine::Camera>> Cameras() const;

    float maxFov = 50;
    float defaultFov = 40;
    bool isTablet = false;
    bool isTabletFoV = false;
};

}  // namespace Corvalen::EngineLibrary::Platform
