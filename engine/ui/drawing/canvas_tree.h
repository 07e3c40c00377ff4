#pragma once

#include "engine/ui/drawing/canvas_batcher.h"
#include "engine/ui/events/event_data.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class RectTransform;

/// The objects below a root canvas that lead to a graphic, flattened in the order of drawing. The list is made anew
/// after `CanvasSystem::HierarchyChanged`, which is what keeps its pointers valid.
class CanvasTree {
public:
    explicit CanvasTree(Canvas& root) : root(root) {}

    /// Rebuilds the batches if anything looks different from last time.
    void UpdateBatches();
    /// Those of the last update, unless objects have come or gone since.
    CanvasBatcher& CurrentBatches();

    /// Appends the graphics of `raycaster` that the ray, in world space, passes through.
    void Raycast(GraphicRaycaster& raycaster, const Ray& ray, Vector2 screenPosition,
                 std::vector<RaycastResult>& results);

private:
    static constexpr int None = -1;

    /// Everything about an element that shows in the batches.
    struct Look {
        Vector3 position{};
        Quaternion rotation = IdentityRotation;
        Vector3 scale{1};
        float alpha = 1;
        Color color = Color::Clear;
        std::uint32_t meshVersion = 0;
        Rect maskArea;
        Canvas* sorter = nullptr;
        bool isInFront = false;

        bool operator==(const Look&) const = default;
    };

    struct Element {
        Transform* transform = nullptr;
        int parent = None;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectTransform* mask = nullptr;
        Canvas* canvas = nullptr;
        GraphicRaycaster* raycaster = nullptr;  ///< The nearest at or above it.

        Look look;
        CanvasBatcher::Placement placement;
    };

    void UpdateElements();
    void Gather(Transform& transform, int parent);
    Look Observe(const Element& element, bool isOnScreen) const;
    void Rebuild();
    bool AdmitsRay(int index, const Ray& ray) const;
    Canvas& SorterOf(int index) const;

    Canvas& root;
    std::vector<Element> elements;
    std::uint64_t hierarchyVersion = 0;
    bool areBatchesStale = true;
    std::optional<Rect> screenArea;
    CanvasBatcher batcher;
};

}  // namespace Engine
