#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/quality_settings.h"
#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace Corvalen::Field {

/// Gives instantiated renderers their places in the baked lightmaps.
class LightmapAttachment : public Engine::Component {
public:
    struct LightmapParameter {
        int lightmapIndex = -1;
        Engine::Vector4 scaleOffset{};
        Engine::Ref<Engine::Renderer> renderer;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    /// Records the places of the lightmapped renderers at and below this object.
    void Setup();

private:
    void Start() override;

    std::vector<LightmapParameter> lightmapParameters;
};

/// Replaces the quality level's shadow settings for as long as it lives.
class ShadowQualityController : public Engine::Component {
public:
    struct ShadowPlatformSettings {
        std::string qualityName;
        Engine::ShadowResolution shadowResolution = Engine::ShadowResolution::Medium;
        float shadowDistance = 7;
        int shadowCascades = 0;
        float shadowCascade2Split = 0;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<ShadowPlatformSettings> shadowSettingsList;
    std::optional<ShadowPlatformSettings> defaultShadowSettings;
};

/// Adjusts the light on its object for the headset in use.
class VRLightingController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    float cardboardCookieSize = 10;
    Engine::Vector3 cardboardPositionOffset{};
    float oculusCookieSize = 10;
    Engine::Vector3 oculusPositionOffset{};
    bool isOverrideShadowBias = false;
    float cardboardShadowBias = 0.001f;
    float cardboardShadowNormalBias = 0.01f;
    float oculusShadowBias = 0.001f;
    float oculusShadowNormalBias = 0.01f;
    float questShadowBias = 0.001f;
    float questShadowNormalBias = 0.01f;
    float switchShadowBias = 0.001f;
    float switchShadowNormalBias = 0.01f;
};

}  // namespace Corvalen::Field
