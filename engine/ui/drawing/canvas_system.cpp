/*
 * Keeps the canvases of a run and turns their batches into draw items. One version number, raised
 * when a canvas is added or removed or `HierarchyChanged` is called, tells both the list of roots
 * and the canvas trees that what they hold is out of date. Layout runs as a step of the
 * application and again in `PrepareToDraw`, after which the trees bring their batches up to date
 * for collecting.
 */
#include "engine/ui/drawing/canvas_system.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/canvas_tree.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Engine {
namespace {

// A shader that does not load gives a material without one, not a null, so `MaterialFor` can still
// dereference its slot.
AssetRef<Material> MakeMaterial(std::string_view shaderPath, std::vector<std::string> keywords, bool isInFront) {
    AssetRef<Shader> shader = Assets::Load<Shader>(shaderPath);
    if (!shader) return MakeAsset<Material>();
    const AssetRef<Material> material = MakeAsset<Material>(std::move(shader), std::move(keywords));
    RenderState state = material->State();
    state.depthTest = !isInFront;
    material->SetState(state);
    return material;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Graphics::AddSource(this);
    Application::AddStep(Phase::Layout, [this] { UpdateLayout(); });
}

CanvasSystem::~CanvasSystem() {
    Graphics::RemoveSource(this);
}

void CanvasSystem::HierarchyChanged() {
    // Without a system in the run there is nothing to mark.
    if (CanvasSystem* system = FindRunWide<CanvasSystem>()) ++system->hierarchyVersion;
}

void CanvasSystem::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    ++hierarchyVersion;
}

// `roots` may still hold the pointer after this; the raised version has `Roots` copy the list anew
// before it is read again.
void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    ++hierarchyVersion;
}

// Counts in the order of `Add`, nested canvases left out. A canvas that is not a root gets the
// number of roots.
int CanvasSystem::DrawIndexOf(const Canvas& root) {
    const std::vector<Canvas*>& all = Roots();
    return static_cast<int>(std::ranges::find(all, &root) - all.begin());
}

const std::vector<Canvas*>& CanvasSystem::Roots() {
    // The versions start at 0 and 1, so the first call fills the list.
    if (rootsVersion != hierarchyVersion) {
        rootsVersion = hierarchyVersion;
        roots = canvases;
        std::erase_if(roots, [](Canvas* canvas) { return &canvas->RootCanvas() != canvas; });
    }
    return roots;
}

void CanvasSystem::UpdateLayout() {
    // Fitting comes first, so that any layout it marks is rebuilt in the same call.
    for (Canvas* root : Roots()) root->Fit();
    LayoutRebuilder::RebuildMarked();
}

void CanvasSystem::PrepareToDraw() {
    // Catches what changed after the layout step, before the batches are made from it.
    UpdateLayout();
    for (Canvas* root : Roots()) root->Tree().UpdateBatches();
}

void CanvasSystem::CollectDraws(const Camera& camera, DrawList& list) {
    for (Canvas* root : Roots()) {
        const RenderMode mode = root->EffectiveMode();
        // A world canvas shows in each camera that asks, a camera's canvas only in its own.
        // Overlays wait for `CollectOverlay`.
        if (mode == RenderMode::WorldSpace ||
            (mode == RenderMode::ScreenSpaceCamera && root->WorldCamera() == &camera)) {
            Collect(*root, &camera, list);
        }
    }
}

void CanvasSystem::CollectOverlay(DrawList& list) {
    for (Canvas* root : Roots()) {
        if (root->EffectiveMode() == RenderMode::ScreenSpaceOverlay) Collect(*root, nullptr, list);
    }
}

void CanvasSystem::Collect(Canvas& root, const Camera* camera, DrawList& list) {
    CanvasBatcher& batcher = root.Tree().CurrentBatches();
    const bool isInWorld = root.GetRenderMode() == RenderMode::WorldSpace;
    for (const CanvasBatcher::Batch& batch : batcher.Batches()) {
        if (batch.range.count == 0) continue;
        // A batch may join many graphics, so the layer is that of the canvas that sorts them. The
        // overlay has no camera and skips this test.
        if (camera && !camera->CullingMask().Contains(batch.sorter->GetGameObject()->Layer())) continue;
        list.push_back({.mesh = &batcher.GetMesh(),
                        .range = batch.range,
                        .material = &MaterialFor(batch.paint),
                        .texture = batch.paint.texture.Get(),
                        .matrix = root.GetTransform()->LocalToWorld(),
                        .sortingOrder = batch.sorter->SortingOrder(),
                        .sortPosition = (isInWorld ? batch.sorter : &root)->GetTransform()->Position(),
                        .opaqueArea = batch.opaqueArea});
    }
}

void CanvasSystem::WarmUp(const AssetRef<Texture>& texture) {
    // Returns before any shader is loaded when the host cannot draw.
    if (!Application::GetHost().HasGraphics()) return;
    MakeMaterials();
    for (const AssetRef<Material>& material : materials[static_cast<int>(Shading::Textured)])
        Graphics::WarmUpSoon(material, texture);
}

void CanvasSystem::MakeMaterials() {
    // All are made at once, so that they are compiled before they are first seen.
    if (materials[0][0]) return;
    // `isInFront` serves as the second index: 0 tests depth, 1 does not.
    for (const bool isInFront : {false, true}) {
        materials[static_cast<int>(Shading::Plain)][isInFront] = MakeMaterial("Shaders/Interface", {}, isInFront);
        materials[static_cast<int>(Shading::Textured)][isInFront] =
            MakeMaterial("Shaders/Interface", {"TEXTURE"}, isInFront);
        materials[static_cast<int>(Shading::DistanceField)][isInFront] = MakeMaterial("Shaders/Text", {}, isInFront);
    }
}

Material& CanvasSystem::MaterialFor(const Paint& paint) {
    MakeMaterials();
    // The distance field is asked first, since such a paint may have a texture as well and would
    // otherwise get the wrong shader.
    const Shading shading = paint.isDistanceField ? Shading::DistanceField
                            : paint.texture       ? Shading::Textured
                                                  : Shading::Plain;
    return *materials[static_cast<int>(shading)][paint.isInFront];
}

}  // namespace Engine
