/*
 * Three components adjust a scene's lighting from stored values as they come alive. One copies
 * recorded lightmap places back onto their renderers. Another overwrites the shadow values of the
 * current quality level, which is shared state outside the component, and keeps the old ones so
 * that its destruction can put them back. The last passes pairs of values through `ByDevice` and
 * applies the results to the light beside it. None of them does any work per frame.
 */
#include "game/playing/field/field_lighting.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/playing/field/by_device.h"

namespace Corvalen::Field {

using namespace Engine;

namespace {

// Takes a copy, so later writes to the quality level leave the returned values as they were.
ShadowQualityController::ShadowPlatformSettings CurrentShadows() {
    const QualityLevel& quality = QualitySettings::Current();
    ShadowQualityController::ShadowPlatformSettings settings;
    settings.SetQualityName(quality.name);
    settings.SetShadowResolution(quality.shadowResolution);
    settings.SetShadowDistance(quality.shadowDistance);
    settings.SetShadowCascades(quality.shadowCascades);
    settings.SetShadowCascade2Split(quality.shadowCascade2Split);
    return settings;
}

// Writes through the reference into the live quality level. The name is not written back, since it
// serves to pick an entry.
void ApplyShadows(const ShadowQualityController::ShadowPlatformSettings& settings) {
    QualityLevel& quality = QualitySettings::Current();
    quality.shadowResolution = settings.GetShadowResolution();
    quality.shadowDistance = settings.ShadowDistance();
    quality.shadowCascades = settings.ShadowCascades();
    quality.shadowCascade2Split = settings.ShadowCascade2Split();
}

}  // namespace

void LightmapAttachment::LightmapParameter::Describe(Fields& fields) {
    fields("lightmapIndex", lightmapIndex);
    fields("scaleOffset", scaleOffset);
    fields("renderer", renderer);
}

void LightmapAttachment::Describe(Fields& fields) {
    fields("lightmapParameters", lightmapParameters);
}

void LightmapAttachment::Start() {
    for (const LightmapParameter& parameter : lightmapParameters) {
        // An entry without a renderer is passed over, and the others still get their places.
        if (!parameter.GetRenderer()) continue;
        parameter.GetRenderer()->SetLightmapScaleOffset(parameter.ScaleOffset());
        parameter.GetRenderer()->SetLightmapIndex(parameter.LightmapIndex());
    }
}

void LightmapAttachment::Setup() {
    // Starting from an empty list keeps a second call from recording the same renderers twice.
    lightmapParameters.clear();
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
        // -1 marks a renderer without a lightmap, the same value a fresh `LightmapParameter`
        // starts with.
        if (renderer->LightmapIndex() == -1) continue;
        LightmapParameter& parameter = lightmapParameters.emplace_back();
        parameter.SetLightmapIndex(renderer->LightmapIndex());
        parameter.SetScaleOffset(renderer->LightmapScaleOffset());
        parameter.SetRenderer(renderer);
    }
}

void ShadowQualityController::ShadowPlatformSettings::Describe(Fields& fields) {
    fields("qualityName", qualityName);
    fields("shadowResolution", shadowResolution);
    fields("shadowDistance", shadowDistance);
    fields("shadowCascades", shadowCascades);
    fields("shadowCascade2Split", shadowCascade2Split);
}

void ShadowQualityController::Describe(Fields& fields) {
    fields("shadowSettingsList", shadowSettingsList);
}

void ShadowQualityController::Awake() {
    const std::string_view qualityName = ParameterManager::Instance().OptionParamter().GetQualityNameByPlatform();
    // The first entry with an equal name wins, so a later duplicate has no effect. Without a match
    // nothing is saved or changed, and `OnDestroy` then has nothing to restore.
    const auto settings = std::ranges::find(shadowSettingsList, qualityName, &ShadowPlatformSettings::QualityName);
    if (settings == shadowSettingsList.end()) return;

    // Must come before `ApplyShadows`, or the saved values would be the replacements. With a level
    // distance of 40 and an entry of 7, 40 is kept here and 7 is live until `OnDestroy` writes 40
    // back.
    defaultShadowSettings = CurrentShadows();
    ApplyShadows(*settings);
}

void ShadowQualityController::OnDestroy() {
    if (defaultShadowSettings) ApplyShadows(*defaultShadowSettings);
}

void VRLightingController::Describe(Fields& fields) {
    fields("cardboardCookieSize", cardboardCookieSize);
    fields("cardboardPositionOffset", cardboardPositionOffset);
    fields("oculusCookieSize", oculusCookieSize);
    fields("oculusPositionOffset", oculusPositionOffset);
    fields("isOverrideShadowBias", isOverrideShadowBias);
    fields("cardboardShadowBias", cardboardShadowBias);
    fields("cardboardShadowNormalBias", cardboardShadowNormalBias);
    fields("oculusShadowBias", oculusShadowBias);
    fields("oculusShadowNormalBias", oculusShadowNormalBias);
    fields("questShadowBias", questShadowBias);
    fields("questShadowNormalBias", questShadowNormalBias);
    fields("switchShadowBias", switchShadowBias);
    fields("switchShadowNormalBias", switchShadowNormalBias);
}

void VRLightingController::Awake() {
    const auto light = GetComponent<Light>();
    // Without a light the object is not moved either.
    if (!light) return;

    light->SetCookieSize(ByDevice(cardboardCookieSize, oculusCookieSize));
    // When this is off, the light keeps its own bias values.
    if (isOverrideShadowBias) {
        light->SetShadowBias(ByDevice(cardboardShadowBias, oculusShadowBias));
        light->SetShadowNormalBias(ByDevice(cardboardShadowNormalBias, oculusShadowNormalBias));
    }
    Transform& transform = *GetTransform();
    // The offset is added to the placed position: a local position of (0, 3, 0) with an offset of
    // (0, 0.5, 0) ends at (0, 3.5, 0). Running this twice would shift the light twice.
    transform.SetLocalPosition(transform.LocalPosition() + ByDevice(cardboardPositionOffset, oculusPositionOffset));
}

}  // namespace Corvalen::Field
