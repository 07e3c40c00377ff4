/*
 * Drives shader properties on the listed renderers to show a highlight. ActiveMaterial switches it
 * when the gaze comes or goes, and Update pulses it while the gaze stays; both go through the two
 * virtual methods, which the derived classes build from SwitchRim and PulseRim plus an effect of
 * their own. With the gaze flag off, another component can call those virtual methods itself, as
 * FootstepsController does.
 */
#include "game/gaze/highlights/gazed_at_change_material.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"

namespace Corvalen::ModelController {

using namespace Engine;

namespace {

template <class Change>
void ForEachMaterial(const std::vector<Ref<Renderer>>& renderers, Change change) {
    // Empty entries in the list are skipped.
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            for (const AssetRef<Material>& material : renderer->Materials()) change(*material);
}

}  // namespace

void GazedAtChangeMaterialBase::Describe(Fields& fields) {
    fields("targetRendererList", targetRendererList);
    fields("isGazedChangeMaterial", isGazedChangeMaterial);
    fields("rimPower", rimPower);
    fields("rimIntensity", rimIntensity);
    fields("rimIntensityRange", rimIntensityRange);
    fields("speed", speed);
}

void GazedAtChangeMaterialBase::ActiveMaterial(bool isActive) {
    // Recorded even while the flag is off, so Update pulses again once the flag returns during a
    // gaze.
    isGazing = isActive;
    if (isGazedChangeMaterial) ActiveMateriaParamter(isActive);
}

void GazedAtChangeMaterialBase::Update() {
    if (isGazedChangeMaterial && isGazing) UpdateMaterialParameter();
}

float GazedAtChangeMaterialBase::Pulse() const {
    // At the default speed of 5 one swing takes 2 pi / 5, about 1.26 seconds.
    return 1 + 0.5f * static_cast<float>(std::sin(Time::Now() * speed));
}

void GazedAtChangeMaterialBase::SwitchRim(bool isActive) {
    ForEachMaterial(targetRendererList, [&](Material& material) {
        material.SetInt("_RimEnable", isActive);
        if (isActive) material.SetFloat("_RimPower", rimPower);
    });
}

void GazedAtChangeMaterialBase::PulseRim() {
    // The defaults give 3.8 + 2 * 0.5 = 4.8 at the lowest and 3.8 + 2 * 1.5 = 6.8 at the highest.
    const float intensity = rimIntensity + rimIntensityRange * Pulse();
    ForEachMaterial(targetRendererList, [&](Material& material) { material.SetFloat("_RimIntensity", intensity); });
}

void GazedAtOutline::Describe(Fields& fields) {
    GazedAtChangeMaterialBase::Describe(fields);
    fields("outlineWidth", outlineWidth);
}

void GazedAtOutline::ActiveMateriaParamter(bool isActive) {
    SwitchRim(isActive);
    // The rim switch does not touch the outline, so it is closed here. Switching on leaves the
    // width to the next pulse step.
    if (!isActive) SetWidth(0);
}

void GazedAtOutline::UpdateMaterialParameter() {
    PulseRim();
    // A pulse of 0.5 gives 0.65 of outlineWidth and one of 1.5 gives 1.35, so the width swings
    // evenly around the set value.
    SetWidth(outlineWidth * ((1 - MinWidthRate) * Pulse() + MinWidthRate));
}

void GazedAtOutline::SetWidth(float width) {
    ForEachMaterial(targetRendererList, [&](Material& material) { material.SetFloat("_OutlineWidth", width); });
}

void GazedAtTransparentRimlight::Describe(Fields& fields) {
    GazedAtChangeMaterialBase::Describe(fields);
    fields("isTransparentDefault", isTransparentDefault);
    fields("fadeSpeed", fadeSpeed);
}

void GazedAtTransparentRimlight::ActiveMateriaParamter(bool isActive) {
    SwitchRim(isActive);
    if (!isActive && isTransparentDefault) SetAlpha(0);
    // The next fade starts from alpha 0, whatever point the last one had reached.
    currentTime = 0;
}

void GazedAtTransparentRimlight::UpdateMaterialParameter() {
    currentTime += Time::DeltaTime() * fadeSpeed;
    PulseRim();
    // A triangle wave with a period of 2: times 0, 0.5, 1 and 1.5 give alpha 0, 0.5, 1 and 0.5.
    SetAlpha(1 - std::abs(Repeat(currentTime, 2) - 1));
}

bool GazedAtTransparentRimlight::IsRimEnable() const {
    // The first renderer speaks for the whole list, because SwitchRim writes the same value to all
    // of them.
    if (targetRendererList.empty() || !targetRendererList.front()) return false;
    const AssetRef<Material> material = targetRendererList.front()->SharedMaterial();
    return material && material->GetInt("_RimEnable") > 0;
}

void GazedAtTransparentRimlight::SetAlpha(float alpha) {
    ForEachMaterial(targetRendererList, [&](Material& material) {
        // Only alpha changes; the material's own tint is kept.
        material.SetColor("_Color", material.GetColor("_Color").WithAlpha(alpha));
    });
}

}  // namespace Corvalen::ModelController
