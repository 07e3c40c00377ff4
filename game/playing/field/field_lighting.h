/*
 * These components carry lighting values that are set up ahead and applied at start-up: lightmap
 * places per renderer, shadow settings per quality name, and light adjustments per device. The two
 * nested classes are plain records held by value in their component's list, each with its own
 * `Describe` for its fields. Only the shadow component changes something that outlives it, so it
 * alone handles destruction.
 */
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
    // One renderer with the lightmap index, scale and offset it had when `Setup` ran.
    class LightmapParameter {
    public:
        void Describe(Engine::Fields& fields);

        int LightmapIndex() const { return lightmapIndex; }
        void SetLightmapIndex(int value) { lightmapIndex = value; }
        Engine::Vector4 ScaleOffset() const { return scaleOffset; }
        void SetScaleOffset(Engine::Vector4 value) { scaleOffset = value; }
        const Engine::Ref<Engine::Renderer>& GetRenderer() const { return renderer; }
        void SetRenderer(Engine::Ref<Engine::Renderer> value) { renderer = std::move(value); }

    private:
        // `Setup` never records -1, so this value shows an entry that it did not fill.
        int lightmapIndex = -1;
        Engine::Vector4 scaleOffset{};
        Engine::Ref<Engine::Renderer> renderer;
    };

    void Describe(Engine::Fields& fields) override;

    /// Records the places of the lightmapped renderers at and below this object.
    void Setup();

private:
    void Start() override;

    // `Setup` rebuilds this from scratch and `Start` reads it. While it is empty, `Start` changes
    // nothing.
    std::vector<LightmapParameter> lightmapParameters;
};

/// Replaces the quality level's shadow settings for as long as it lives.
class ShadowQualityController : public Engine::Component {
public:
    // Serves two purposes: an entry to choose by name, and the snapshot of the level's values
    // taken before they are replaced.
    class ShadowPlatformSettings {
    public:
        void Describe(Engine::Fields& fields);

        const std::string& QualityName() const { return qualityName; }
        void SetQualityName(std::string value) { qualityName = std::move(value); }
        Engine::ShadowResolution GetShadowResolution() const { return shadowResolution; }
        void SetShadowResolution(Engine::ShadowResolution value) { shadowResolution = value; }
        float ShadowDistance() const { return shadowDistance; }
        void SetShadowDistance(float value) { shadowDistance = value; }
        int ShadowCascades() const { return shadowCascades; }
        void SetShadowCascades(int value) { shadowCascades = value; }
        float ShadowCascade2Split() const { return shadowCascade2Split; }
        void SetShadowCascade2Split(float value) { shadowCascade2Split = value; }

    private:
        // Must equal the platform's quality name exactly, including case, for the entry to be
        // chosen.
        std::string qualityName;
        Engine::ShadowResolution shadowResolution = Engine::ShadowResolution::Medium;
        float shadowDistance = 7;
        int shadowCascades = 0;
        float shadowCascade2Split = 0;
    };

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<ShadowPlatformSettings> shadowSettingsList;
    // Empty until `Awake` finds a matching entry, which tells `OnDestroy` whether there is
    // anything to put back. It is run-time state and not part of `Describe`.
    std::optional<ShadowPlatformSettings> defaultShadowSettings;
};

/// Adjusts the light on its object for the headset in use.
class VRLightingController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    float cardboardCookieSize = 10;
    // Added to the local position, so zero leaves the light where it was placed.
    Engine::Vector3 cardboardPositionOffset{};
    float oculusCookieSize = 10;
    Engine::Vector3 oculusPositionOffset{};
    // Guards the bias values alone; cookie size and position offset apply regardless.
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
