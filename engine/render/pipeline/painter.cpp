/*
 * Turns draw items into device submissions, within the pass that Begin last set. Draw skips what
 * would not show, and Submit gathers the program, the property values, the mesh and the lightmap;
 * an outline is a second submission of the welded mesh. Programs are compiled on first use and
 * shared between materials through their full text.
 */
#include "engine/render/pipeline/painter.h"

#include "engine/base/log.h"
#include "engine/render/render_settings.h"

namespace Engine {
namespace {

constexpr PropertyId MainTexture = "_MainTex";

constexpr std::string_view CopyShader = R"(#pragma name Engine/Copy
uniform sampler2D _MainTex;
varying vec2 uv;
#ifdef VERTEX
void main() { uv = aUv; gl_Position = Project(aPosition); }
#else
void main() { fragColor = texture(_MainTex, uv); }
#endif
)";

PixelRect ToPixels(Rect part, PixelRect viewport) {
    const Vector2 size(viewport.width, viewport.height);
    // Rounds the edges rather than the size, so that parts sharing an edge meet without a gap or
    // overlap.
    const glm::ivec2 low = glm::round(glm::clamp(part.Min(), 0.0f, 1.0f) * size);
    const glm::ivec2 high = glm::round(glm::clamp(part.Max(), 0.0f, 1.0f) * size);
    return {viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Painter::Painter(std::unique_ptr<Gpu::Device> device)
    : device(std::move(device)), copyMaterial(MakeMaterial(CopyShader)) {
    // One triangle reaching from -1 to 3 covers the whole view, without the diagonal seam of a
    // quad.
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 2), Vector2(2, 0)})
        fullView.EditVertices().push_back({.position = {uv * 2.0f - 1.0f, 0}, .uv = uv});
    fullView.EditIndices() = {0, 1, 2};
    // The three vertices coincide, so the triangle covers no pixel and Rehearse can submit it
    // unseen.
    speck.EditVertices().resize(3);
    speck.EditIndices() = {0, 1, 2};
}

AssetRef<Material> Painter::MakeMaterial(std::string_view shaderText) {
    const std::string name = "built-in shader";
    return MakeAsset<Material>(MakeAsset<Shader>(ShaderSource::Parse(shaderText, name), name));
}

void Painter::Begin(const Gpu::Pass& newPass, const Gpu::ViewUniforms& view) {
    pass = newPass;
    device->BeginPass(pass, view);
}

void Painter::Draw(const DrawItem& item) {
    if (item.range.count <= 0 || !item.material->IsVisible()) return;
    Submit(item, false);
    if (item.material->HasOutline()) Submit(item, true);
}

void Painter::Blit(Texture& source, Gpu::Target* target, PixelRect viewport, Material* material) {
    // This replaces the current pass, so later draws go to this target until the next Begin.
    Begin({.target = target, .viewport = viewport, .clearDepth = target != nullptr}, {});
    Draw({&fullView, fullView.PartRange(0), material ? material : copyMaterial.Get(), &source});
}

void Painter::Rehearse(Material& material, Texture* texture) {
    if (!material.GetShader()) return;
    const DrawItem item{
        .mesh = &speck, .range = speck.PartRange(0), .material = &material, .texture = texture, .lightmapIndex = 0};
    Submit(item, false);
    // Asks for the property, not for a width above zero, so the outline program is ready if the
    // width is raised later.
    if (material.HasProperty(material.outlineId)) Submit(item, true);
}

void Painter::Submit(const DrawItem& item, bool isOutline) {
    Material& material = *item.material;
    Gpu::Program* program = ProgramOf(material, isOutline);
    if (!program) return;

    values.clear();
    // The values follow the material's order of properties, which starts with the shader's own.
    // The item's texture replaces the main one for this draw only.
    for (const Material::Property& property : material.Properties()) {
        Texture* texture = item.texture && property.id == MainTexture ? item.texture : property.texture.Get();
        // A screen that its own camera sees cannot show the picture being drawn.
        if (IsTarget(texture)) return;
        values.push_back({property.vector, Upload(texture)});
    }

    Gpu::Draw draw{.program = program,
                   .values = values,
                   .state = material.State(),
                   .mesh = &(isOutline ? item.mesh->Welded() : *item.mesh).OnDevice(*device),
                   .range = item.range,
                   .model = item.matrix,
                   .tint = ToVector(item.tint),
                   .lightmapScaleOffset = item.lightmapScaleOffset};
    // Only the far side of the swollen copy is drawn, so it shows around the object and not over
    // it.
    if (isOutline) draw.state.cull = CullMode::Front;
    if (item.scissor) draw.scissor = ToPixels(*item.scissor, pass.viewport);
    draw.lightmap = Upload(RenderSettings::MaskedLightmap(item.lightmapIndex));
    device->Submit(draw);
    ++statistics.draws;
    statistics.triangles += item.range.count / 3;
}

bool Painter::IsTarget(Texture* texture) {
    auto* drawable = dynamic_cast<RenderTexture*>(texture);
    return drawable && &drawable->TargetOn(*device) == pass.target;
}

Gpu::Program* Painter::ProgramOf(Material& material, bool isOutline) {
    std::optional<Gpu::Program*>& known = material.programs[isOutline];
    // A null found here is an answer too: a program that failed is not tried again.
    if (known) return *known;

    const Shader& shader = *material.GetShader();
    std::string text = isOutline ? "#define OUTLINE\n" : "";
    for (const std::string& keyword : material.Keywords()) text += "#define " + keyword + '\n';
    // Restarts the line count, so that errors refer to the shader's own text and not to the
    // defines put before it.
    text += "#line 1\n" + shader.Source().code;
    const auto [entry, isNew] = programs.try_emplace(text);
    if (isNew)
        Guarded(shader.FileName(), [&] { entry->second = device->CreateProgram(text, shader.Source().uniforms); });
    // The material keeps a bare pointer, while the map owns the program; entries must outlive that
    // use.
    return known.emplace(entry->second.get());
}

}  // namespace Engine
