#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightType { Directional = 1, Point = 2 };

/// What a light does to lightmapped surfaces: shines on them, shines through their shadow mask, or is in their
/// lightmap already. Everything else it lights in the same way.
enum class LightMode { Realtime = 0, Mixed = 1, Baked = 2 };

/// A directional light shines along its object's +z, and is the only kind with moving shadows.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    LightType Type() const { return type; }
    LightMode Mode() const { return mode; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    /// The size of the pool of light: at 10 a point light reaches exactly as far as its range.
    float CookieSize() const { return cookieSize; }
    void SetCookieSize(float value) { cookieSize = value; }
    /// How far a point light shines, in metres.
    float Reach() const { return range * cookieSize / 10; }

    /// 0 for a light without shadows.
    float ShadowStrength() const { return shadows ? shadowStrength : 0; }
    /// Metres by which casters are moved away from the light, and into themselves.
    float ShadowBias() const { return shadowBias; }
    void SetShadowBias(float value) { shadowBias = value; }
    float ShadowNormalBias() const { return shadowNormalBias; }
    void SetShadowNormalBias(float value) { shadowNormalBias = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type = LightType::Directional;
    LightMode mode = LightMode::Realtime;
    Color color = Color::White;
    float intensity = 1;
    float range = 10;
    float cookieSize = 10;
    bool shadows = false;
    float shadowStrength = 1;
    float shadowBias = 0.005f;
    float shadowNormalBias = 0;
};

}  // namespace Engine
