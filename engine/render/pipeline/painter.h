#pragma once

#include <map>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Turns draw items into the back end's calls, and owns the compiled programs of the run.
class Painter {
public:
    explicit Painter(std::unique_ptr<Gpu::Device> device);

    Gpu::Device& Device() { return *device; }

    void Begin(const Gpu::Pass& pass, const Gpu::ViewUniforms& view);
    /// With its outline, if it has one.
    void Draw(const DrawItem& item);
    /// Covers `viewport` of `target` with `source`.
    void Blit(Texture& source, Gpu::Target* target, PixelRect viewport, Material* material);
    /// Draws nothing, but in a way that makes the driver compile all that `material` needs in the current pass, and
    /// upload its textures. The driver compiles for each kind of texture, so `texture` stands for the one that a draw
    /// item will show in place of "_MainTex".
    void Rehearse(Material& material, Texture* texture = nullptr);
    /// The same for `Blit` from `source`.
    void RehearseBlit(Texture& source, Material* material) { Rehearse(material ? *material : *copyMaterial, &source); }

    Graphics::Statistics TakeStatistics() { return std::exchange(statistics, {}); }

    /// A material of the renderer's own, from a shader's text.
    static AssetRef<Material> MakeMaterial(std::string_view shaderText);

private:
    void Submit(const DrawItem& item, bool isOutline);
    Gpu::Program* ProgramOf(Material& material, bool isOutline);
    Gpu::Texture* Upload(Texture* texture) { return texture ? &texture->OnDevice(*device) : nullptr; }
    bool IsTarget(Texture* texture);

    std::unique_ptr<Gpu::Device> device;
    /// By source text, so that a shader that is unloaded and loaded again is not compiled again.
    std::map<std::string, std::unique_ptr<Gpu::Program>> programs;
    Gpu::Pass pass;
    std::vector<Gpu::UniformValue> values;
    Graphics::Statistics statistics;
    AssetRef<Material> copyMaterial;
    Mesh fullView;
    Mesh speck;
};

}  // namespace Engine
