/*
 * Reads a light's settings from named fields, and keeps the light listed with the render system
 * from OnEnable to OnDisable, which hand over its bare address and so have to come in pairs.
 */
#include "engine/render/light.h"

#include "engine/assets/fields.h"
#include "engine/render/pipeline/render_system.h"

namespace Engine {

void Light::Describe(Fields& fields) {
    fields("type", type);
    fields("mode", mode);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("cookieSize", cookieSize);
    fields("shadows", shadows);
    fields("shadowStrength", shadowStrength);
    fields("shadowBias", shadowBias);
    fields("shadowNormalBias", shadowNormalBias);
}

void Light::OnEnable() {
    RunWide<RenderSystem>().lights.Add(this);
}

void Light::OnDisable() {
    RunWide<RenderSystem>().lights.Remove(this);
}

}  // namespace Engine
