#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace Corvalen::ModelController {

/// The highlight of the gaze target on the same object: a rim light that pulses on its renderers' own materials.
class GazedAtChangeMaterialBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// While this is off the gaze neither switches nor pulses the highlight.
    bool IsGazedChangeMaterial() const { return isGazedChangeMaterial; }
    void SetIsGazedChangeMaterial(bool value) { isGazedChangeMaterial = value; }

    /// The gaze has come or gone.
    void ActiveMaterial(bool isActive);
    virtual void ActiveMateriaParamter(bool isActive) = 0;
    /// One step of the pulse.
    virtual void UpdateMaterialParameter() = 0;

protected:
    void Update() override;

    void SwitchRim(bool isActive);
    void PulseRim();
    /// Swings between 0.5 and 1.5.
    float Pulse() const;

    std::vector<Engine::Ref<Engine::Renderer>> targetRendererList;

private:
    bool isGazedChangeMaterial = true;
    float rimPower = 4.8f;
    float rimIntensity = 3.8f;
    float rimIntensityRange = 2;
    float speed = 5;  ///< Radians per scaled second.
    bool isGazing = false;
};

/// Adds an outline that pulses in width.
class GazedAtOutline : public GazedAtChangeMaterialBase {
public:
    static constexpr float MinWidthRate = 0.3f;

    void Describe(Engine::Fields& fields) override;
    void ActiveMateriaParamter(bool isActive) override;
    void UpdateMaterialParameter() override;

private:
    void SetWidth(float width);

    float outlineWidth = 0.005f;  ///< Metres.
};

/// Fades a transparent material in and out, from nothing at each switch.
class GazedAtTransparentRimlight : public GazedAtChangeMaterialBase {
public:
    void Describe(Engine::Fields& fields) override;
    void ActiveMateriaParamter(bool isActive) override;
    void UpdateMaterialParameter() override;

    bool IsRimEnable() const;

private:
    void SetAlpha(float alpha);

    bool isTransparentDefault = true;  ///< Invisible while off.
    float fadeSpeed = 1.5f;            ///< Alpha per scaled second.
    float currentTime = 0;
};

}  // namespace Corvalen::ModelController
