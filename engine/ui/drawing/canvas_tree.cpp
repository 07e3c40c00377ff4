/*
 * Flattens the objects of one root canvas into a list with parents before their children, and uses
 * it both to draw and to cast rays. An update observes the look of each element, building on its
 * parent's, and compares it with the last one. The batcher is filled again only if a look or the
 * screen area differs or the list was gathered anew. Casting walks the same list, so the depth of
 * a result follows the order of drawing.
 */
#include "engine/ui/drawing/canvas_tree.h"

#include <utility>

#include "engine/base/run_wide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scrolling/rect_mask.h"

namespace Engine {
namespace {

/// Anything fainter rounds to nothing.
constexpr float LeastAlpha = 0.5f / 255;
/// Keeps the depths of different root canvases apart.
constexpr int DepthsPerCanvas = 1 << 16;

// Treats a disabled component as if it were missing.
template <class T>
T* Running(const Transform& transform) {
    T* component = transform.GetComponent<T>().Get();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace

void CanvasTree::UpdateElements() {
    const std::uint64_t version = RunWide<CanvasSystem>().HierarchyVersion();
    if (version == hierarchyVersion) return;
    hierarchyVersion = version;
    // New elements start with default looks, and an emptied list has none to compare, so comparing
    // alone could miss the change.
    areBatchesStale = true;
    elements.clear();
    Gather(*root.GetTransform(), None);
}

// Goes depth first. An inactive object or a disabled canvas takes everything below it out of the
// list.
void CanvasTree::Gather(Transform& transform, int parent) {
    if (!transform.GetGameObject()->ActiveInHierarchy()) return;
    Canvas* canvas = transform.GetComponent<Canvas>().Get();
    if (canvas && !canvas->IsActiveAndEnabled()) return;

    Element element{.transform = &transform,
                    .parent = parent,
                    .graphic = Running<Graphic>(transform),
                    .group = Running<CanvasGroup>(transform),
                    .mask = Running<RectMask>(transform) ? transform.GetComponent<RectTransform>().Get() : nullptr,
                    .canvas = canvas,
                    .raycaster = transform.GetComponent<GraphicRaycaster>().Get()};
    if (!element.raycaster && parent != None) element.raycaster = elements[parent].raycaster;

    // The index is kept, not a reference, because the recursion may move the elements as the list
    // grows.
    const int index = static_cast<int>(elements.size());
    elements.push_back(element);
    for (const Ref<Transform>& child : transform.Children()) Gather(*child, index);
    // Nothing after `index` means that no descendant stayed. Children drop themselves first, so a
    // whole branch without graphics folds up, even as far as the root.
    if (!element.graphic && std::ssize(elements) == index + 1) elements.pop_back();
}

void CanvasTree::UpdateBatches() {
    UpdateElements();
    std::optional<Rect> area;
    // A world canvas has no screen area, so nothing is left out for lying outside it.
    if (root.EffectiveMode() != RenderMode::WorldSpace) area = RectTransform::Of(root.GetGameObject())->GetRect();
    areBatchesStale |= std::exchange(screenArea, area) != area;

    for (Element& element : elements) {
        const Look look = Observe(element, area.has_value());
        // `|=` evaluates its right side even when the flag is already set, so every look is stored
        // and children build on their parent's new one.
        areBatchesStale |= std::exchange(element.look, look) != look;
    }
    if (std::exchange(areBatchesStale, false)) Rebuild();
}

// Looks are not compared here unless the hierarchy changed. In that case the old batches must not
// be used, as their sorters may point to canvases that are gone.
CanvasBatcher& CanvasTree::CurrentBatches() {
    UpdateElements();
    if (areBatchesStale) UpdateBatches();
    return batcher;
}

// Reads the stored look of the parent, so elements must be observed in the order of the list.
CanvasTree::Look CanvasTree::Observe(const Element& element, bool isOnScreen) const {
    // The root's own pose is the mesh's matrix, so a canvas that merely moves is not rebuilt.
    Look look{.sorter = &root, .isInFront = isOnScreen};
    if (element.parent != None) {
        const Look& above = elements[element.parent].look;
        look = {.position = element.transform->LocalPosition(),
                .rotation = element.transform->LocalRotation(),
                .scale = element.transform->LocalScale(),
                .alpha = above.alpha,
                .sorter = above.sorter,
                .isInFront = above.isInFront};
    }
    if (element.canvas) {
        if (element.canvas->OverrideSorting()) look.sorter = element.canvas;
        // Once a canvas draws in front, everything below it does too.
        look.isInFront |= element.canvas->DrawInFront();
    }
    // Groups multiply down the tree: 0.5 within 0.5 gives 0.25.
    if (element.group) look.alpha *= Clamp01(element.group->Alpha());
    if (element.mask) look.maskArea = element.mask->GetRect();
    if (element.graphic) {
        const Color color = element.graphic->GetColor() * element.graphic->Tint();
        // A graphic too faint to see keeps the clear colour and mesh version 0, so changes to its
        // mesh or hue cause no rebuild. With an alpha of 1 under a group of 0.001 it falls below
        // the limit of about 0.00196.
        if (color.a * look.alpha >= LeastAlpha) {
            look.color = color.WithAlpha(Clamp01(color.a) * look.alpha);
            look.meshVersion = element.graphic->CurrentMesh().version;
        }
    }
    return look;
}

void CanvasTree::Rebuild() {
    batcher.Begin(screenArea);
    for (Element& element : elements) {
        const Look& look = element.look;
        CanvasBatcher::Placement& placement = element.placement;
        // Starts again from the identity and no clip, which is what the root keeps.
        placement = {.color = look.color, .sorter = look.sorter, .isInFront = look.isInFront};
        if (element.parent != None) {
            const CanvasBatcher::Placement& above = elements[element.parent].placement;
            placement.toRoot = above.toRoot * TRS(look.position, look.rotation, look.scale);
            placement.clip = above.clip;
        }
        if (look.color.a > 0) batcher.Add(element.graphic->CurrentMesh(), placement);
        // Comes after `Add`, so a mask clips what lies below it but not its own graphic. Nested
        // masks leave only the area they share.
        if (element.mask) {
            const Rect area = TransformBounds(placement.toRoot, look.maskArea);
            placement.clip = placement.clip ? Intersection(*placement.clip, area) : area;
        }
    }
    batcher.End();
}

void CanvasTree::Raycast(GraphicRaycaster& raycaster, const Ray& ray, Vector2 screenPosition,
                         std::vector<RaycastResult>& results) {
    UpdateElements();
    // Results are appended in the order of drawing, so the topmost graphic comes last.
    for (int i = 0; i < std::ssize(elements); ++i) {
        Graphic* graphic = elements[i].graphic;
        if (!graphic || !graphic->RaycastTarget() || elements[i].raycaster != &raycaster) continue;
        const std::optional<Vector2> point = graphic->GetRectTransform()->Intersect(ray);
        if (!point || !graphic->RaycastArea().Contains(*point) || !AdmitsRay(i, ray)) continue;

        const Transform& transform = *elements[i].transform;
        const Vector3 position = transform.TransformPoint({*point, 0});
        // The depth puts the root's place above the element's: element 5 of the second root gets
        // 65536 + 5 = 65541. Roots stay apart while each has at most 65536 elements.
        results.push_back({.gameObject = graphic->GetGameObject(),
                           .module = &raycaster,
                           .distance = glm::distance(ray.origin, position),
                           .index = static_cast<int>(results.size()),
                           .depth = RunWide<CanvasSystem>().DrawIndexOf(root) * DepthsPerCanvas + i,
                           .sortingOrder = SorterOf(i).SortingOrder(),
                           .worldPosition = position,
                           .worldNormal = -transform.Forward(),
                           .screenPosition = screenPosition});
    }
}

// One group on the way up that does not block is enough to refuse the ray. A mask does not test
// its own graphic, just as `Rebuild` does not clip it.
bool CanvasTree::AdmitsRay(int index, const Ray& ray) const {
    for (int i = index; i != None; i = elements[i].parent) {
        const Element& element = elements[i];
        if (element.group && !element.group->BlocksRaycasts()) return false;
        if (element.mask && i != index) {
            // Tested in the mask's own plane, so a turned mask admits by its true rectangle, not
            // by the box round it.
            const std::optional<Vector2> point = element.mask->Intersect(ray);
            if (!point || !element.mask->GetRect().Contains(*point)) return false;
        }
    }
    return true;
}

// Finds the same canvas as `Look::sorter`, but from the components as they are now, so casting
// need not wait for an update.
Canvas& CanvasTree::SorterOf(int index) const {
    for (int i = index; i != None; i = elements[i].parent) {
        if (elements[i].canvas && elements[i].canvas->OverrideSorting()) return *elements[i].canvas;
    }
    return root;
}

}  // namespace Engine
