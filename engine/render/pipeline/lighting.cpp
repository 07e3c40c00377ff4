/*
 * Chooses the lights that matter most to a view and packs them into its uniforms. Directional
 * lights compete for the one sun slot, all others for a fixed number of point slots. Slots without
 * a light are not written, so they keep what the caller put there.
 */
#include "engine/render/pipeline/lighting.h"

#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace Engine {
namespace {

Vector4 PackColor(const Light& light) {
    const float role = light.Mode() == LightMode::Baked ? -1 : light.Mode() == LightMode::Mixed ? 1 : 0;
    return {Vector3(ToVector(light.GetColor())) * light.Intensity(), role};
}

/// Puts `light` in its place among the brightest so far.
void Rank(const Light* light, std::span<const Light*> brightest) {
    // The light displaced moves on to the next place, which keeps the order: 4 put into 5, 3,
    // empty gives 5, 4, 3. On a tie the earlier light stays ahead.
    for (const Light*& place : brightest)
        if (light && (!place || light->Intensity() > place->Intensity())) std::swap(place, light);
}

void GatherAir(Gpu::ViewUniforms& view) {
    const RenderSettings::Ambient& ambient = RenderSettings::GetAmbient();
    const bool isFlat = ambient.mode == AmbientMode::Flat;
    view.ambientSky = ToVector(ambient.skyColor);
    view.ambientEquator = ToVector(isFlat ? ambient.skyColor : ambient.equatorColor);
    view.ambientGround = ToVector(isFlat ? ambient.skyColor : ambient.groundColor);

    const RenderSettings::Fog& fog = RenderSettings::GetFog();
    // Distance times x plus y runs from 0 to 1 across the fog: from 10 to 30, x is 0.05 and y is
    // -0.5, so 20 gives 0.5.
    const float slope = fog.isOn ? 1 / std::max(fog.endDistance - fog.startDistance, 1e-3f) : 0;
    view.fogColor = ToVector(fog.color);
    view.fogRange = {slope, -fog.startDistance * slope, 0, 0};
}

}  // namespace

const Light* GatherLighting(ActiveList<Light>& lights, Gpu::ViewUniforms& view) {
    GatherAir(view);
    const Light* sun = nullptr;
    std::array<const Light*, Gpu::ViewUniforms::PointLights> points{};
    lights.ForEach([&](const Light& light) {
        if (light.Intensity() <= 0) return;
        light.Type() == LightType::Directional ? Rank(&light, {&sun, 1}) : Rank(&light, points);
    });

    if (sun) {
        view.sunDirection = {-sun->GetTransform()->Forward(), 0};
        view.sunColor = PackColor(*sun);
    }
    for (std::size_t i = 0; i < points.size() && points[i]; ++i) {
        const float reach = std::max(points[i]->Reach(), 1e-3f);
        // The inverse square turns a squared distance into 1 at the light's reach without a root.
        view.pointPosition[i] = {points[i]->GetTransform()->Position(), 1 / (reach * reach)};
        view.pointColor[i] = PackColor(*points[i]);
        // There is one shadow mask, and a mixed sun has the first claim to it.
        if (sun && sun->Mode() == LightMode::Mixed) view.pointColor[i].a = std::min(view.pointColor[i].a, 0.0f);
    }
    return sun;
}

}  // namespace Engine
