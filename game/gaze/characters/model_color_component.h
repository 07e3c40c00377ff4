/*
 * Holds tables of material colours keyed by sky type, so that a model's look can follow the
 * field's sky. Each entry pairs one sky type with a list of values, and each value names a
 * renderer, a material index on it and the two colours meant for that material. Values and entries
 * have no setters, so authored data reaches them through their Describe methods, and SetModelColor
 * selects by sky type.
 */
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/playing/field/skybox_type.h"

namespace Engine {
class Renderer;
}

namespace Corvalen::ModelController {

/// Tints a model's materials for the field's time of day.
class ModelColorComponent : public Engine::Component {
public:
    class ModelColorValue {
    public:
        void Describe(Engine::Fields& fields);

        Engine::Color ShadeColor() const { return shadeColor; }
        Engine::Color BaseColor() const { return baseColor; }
        const Engine::Ref<Engine::Renderer>& ApplyToMesh() const { return applyToMesh; }
        int ApplyToMaterialIndex() const { return applyToMaterialIndex; }

    private:
        Engine::Color shadeColor = Engine::Color::White;
        Engine::Color baseColor = Engine::Color::White;
        Engine::Ref<Engine::Renderer> applyToMesh;
        int applyToMaterialIndex = 0;
    };

    class ModelColorInfo {
    public:
        void Describe(Engine::Fields& fields);

        Field::SkyboxType GetSkyboxType() const { return skyboxType; }
        const std::vector<ModelColorValue>& ModelColorList() const { return modelColorList; }

    private:
        // An entry that names no sky counts as the Noon entry.
        Field::SkyboxType skyboxType = Field::SkyboxType::Noon;
        std::vector<ModelColorValue> modelColorList;
    };

    void Describe(Engine::Fields& fields) override;
    /// A sky with no entry changes nothing.
    void SetModelColor(Field::SkyboxType skyboxType);

protected:
    void Start() override;

private:
    std::vector<ModelColorInfo> modelColorInfoList;
    // Both ids must match the property names in the materials' shader exactly, the leading
    // underscore included.
    Engine::PropertyId shadeColorShaderID = "_1st_ShadeColor";
    Engine::PropertyId baseColorShaderID = "_BaseColor";
};

}  // namespace Corvalen::ModelController
