/*
 * Renders the depth of shadow casters as the sun sees them and tells the view how to look it up.
 * Draw gathers casters near a camera, fits a square projection round them in the sun's axes, and
 * draws those whose shadow may be in sight. The target is kept between calls, while the caster
 * list points into the caller's items and means nothing after the call.
 */
#include "engine/render/pipeline/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"

namespace Engine {
namespace {

// Both biases shift the vertex before projection, x against uSunDirection and y inwards along the
// normal, to keep lit surfaces from shadowing themselves.
constexpr std::string_view CasterShader = R"(#pragma name Engine/ShadowCaster
uniform vec2 _Bias;
#ifdef VERTEX
void main() { gl_Position = Project(WorldPosition() - uSunDirection.xyz * _Bias.x - WorldNormal() * _Bias.y); }
#else
void main() {}
#endif
)";

constexpr int SmallestMap = 256;
/// The map covers a whole multiple of this, so that it keeps its scale while the casters move about.
constexpr float SizeStep = 2;
constexpr float Margin = 0.2f;
/// How far below its top a caster's shadow is expected to land.
constexpr float LongestFall = 2.5f;

/// The box that a caster and its shadow lie in.
Bounds WithShadow(Bounds bounds, Vector3 lightDirection) {
    // Scaled so that the shadow drops by LongestFall: at y = -0.5 the factor is 5 and the drop
    // 2.5. The 0.2 caps the factor at 12.5 when the sun is low.
    const Vector3 travel = lightDirection * (LongestFall / std::max(-lightDirection.y, 0.2f));
    bounds.Add(Bounds{bounds.min + travel, bounds.max + travel});
    return bounds;
}

/// A square that moves in whole texels, which keeps the edges of still shadows still.
Matrix4 FitProjection(const Bounds& area, int resolution) {
    const float needed = 2 * (std::max(area.Extents().x, area.Extents().y) + Margin);
    // Extents of 3 by 2 need 6.4, which rounds up to 8.
    const float size = std::ceil(needed / SizeStep) * SizeStep;
    const float texel = size / static_cast<float>(resolution);
    const Vector2 low = glm::round(Vector2(area.Center()) / texel) * texel - size / 2;
    return glm::orthoLH_NO(low.x, low.x + size, low.y, low.y + size, area.min.z - Margin, area.max.z + Margin);
}

}  // namespace

ShadowMap::ShadowMap() : casterMaterial(Painter::MakeMaterial(CasterShader)) {}

Gpu::Texture* ShadowMap::Draw(Painter& painter, const Light& sun, std::span<const SceneItem> items,
                              std::span<const Camera* const> cameras, Gpu::ViewUniforms& view) {
    const QualityLevel& quality = QualitySettings::Current();
    if (sun.ShadowStrength() <= 0 || quality.shadows == ShadowQuality::Disable) return nullptr;

    frustums.clear();
    for (const Camera* camera : cameras) frustums.emplace_back(camera->ViewProjection());
    // The conjugate of a unit rotation is its inverse. With no translation, the texel grid stays
    // anchored at the world's origin.
    const Matrix4 worldToLight = glm::mat4_cast(glm::conjugate(sun.GetTransform()->Rotation()));
    Bounds area;
    casters.clear();
    for (const SceneItem& item : items) {
        const auto isNear = [&](const Camera* camera) {
            return item.bounds.DistanceTo(camera->GetTransform()->Position()) <= quality.shadowDistance;
        };
        if (!item.castsShadow || std::ranges::none_of(cameras, isNear)) continue;
        // Added before the frustum test, so that turning a camera changes neither the scale nor
        // the place of the map.
        area.Add(item.bounds.Transformed(worldToLight));
        const Bounds reach = WithShadow(item.bounds, sun.GetTransform()->Forward());
        if (std::ranges::any_of(frustums, [&](const Frustum& frustum) { return frustum.Touches(reach); }))
            casters.push_back(&item);
    }
    // Also the way out when there are no cameras; `view` is still untouched here.
    if (casters.empty()) return nullptr;

    const int resolution = SmallestMap << static_cast<int>(quality.shadowResolution);
    if (!target || target->Format().width != resolution)
        target = painter.Device().CreateTarget({.width = resolution, .height = resolution, .hasColor = false});

    Gpu::ViewUniforms fromSun = view;
    fromSun.viewProjection = FitProjection(area, resolution) * worldToLight;
    painter.Begin({.target = target.get(), .viewport = {0, 0, resolution, resolution}, .clearDepth = true}, fromSun);
    casterMaterial->SetVector("_Bias", {sun.ShadowBias(), sun.ShadowNormalBias(), 0, 0});
    for (const SceneItem* caster : casters)
        painter.Draw({caster->draw.mesh, caster->draw.range, casterMaterial.Get(), nullptr, caster->draw.matrix});

    // Maps clip space from -1..1 to the 0..1 of texture coordinates and depth.
    view.worldToShadow = TRS(Vector3(0.5f), IdentityRotation, Vector3(0.5f)) * fromSun.viewProjection;
    view.sunDirection.w = sun.ShadowStrength();
    Gpu::Texture& map = target->Resolve();
    const bool isSoft = quality.shadows == ShadowQuality::All;
    map.SetSampling(isSoft ? FilterMode::Bilinear : FilterMode::Point, TextureWrapMode::Clamp);
    return &map;
}

}  // namespace Engine
