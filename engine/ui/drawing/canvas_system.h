#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_source.h"
#include "engine/ui/drawing/graphic_mesh.h"

namespace Engine {

class Canvas;

/// The run's canvases: fits and lays them out each frame, and hands their batches to the renderer.
class CanvasSystem final : public DrawSource {
public:
    CanvasSystem();
    ~CanvasSystem();

    /// To be called whenever a component that takes part in drawing or casting comes, goes or changes its place.
    static void HierarchyChanged();
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// Of two root canvases with the same sorting order, the one with the higher index is drawn later.
    int DrawIndexOf(const Canvas& root);

    void UpdateLayout();
    /// Has `texture` made ready for showing on any canvas, in the next drawn frame.
    void WarmUp(const AssetRef<Texture>& texture);

    void PrepareToDraw() override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    void CollectOverlay(DrawList& list) override;

private:
    enum class Shading { Plain = 0, Textured = 1, DistanceField = 2 };

    const std::vector<Canvas*>& Roots();
    /// `camera` is null for the overlay.
    void Collect(Canvas& root, const Camera* camera, DrawList& list);
    Material& MaterialFor(const Paint& paint);
    void MakeMaterials();

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> roots;
    std::uint64_t hierarchyVersion = 1;
    std::uint64_t rootsVersion = 0;
    /// By shading, then by whether it is drawn in front.
    std::array<std::array<AssetRef<Material>, 2>, 3> materials;
};

}  // namespace Engine
