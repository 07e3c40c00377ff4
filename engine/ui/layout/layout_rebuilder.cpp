/*
 * Gathers the topmost layouts that something has changed and redoes them later, each with all its
 * widths before any height. A changed controller or rectangle marks itself, and marking climbs
 * through the active groups directly above, so that one entry covers a whole nest. The list and
 * the rectangle under rebuild are shared by the whole run, which is how a rebuild's own writes are
 * told from changes elsewhere.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <utility>

#include "engine/base/run_wide.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {
namespace {

struct PendingLayouts {
    /// The canvases' layout step is what empties the list.
    PendingLayouts() { RunWide<CanvasSystem>(); }

    std::vector<Ref<RectTransform>> marked;
    /// What a rebuild changes in its own layout needs no further one.
    RectTransform* rebuilding = nullptr;
};

LayoutGroup* GroupOf(const Component& component) {
    LayoutGroup* group = component.GetComponent<LayoutGroup>().Get();
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

void Apply(RectTransform& rect, Axis axis) {
    // Fitters come first, since a group arranges its children within the fitted size.
    LayoutGroup* group = GroupOf(rect);
    for (const auto& component : rect.GetGameObject()->Components()) {
        auto* fitter = dynamic_cast<LayoutController*>(component.get());
        if (fitter && fitter != group && fitter->IsActiveAndEnabled()) fitter->ApplyLayout(rect, axis);
    }
    // Without an active group nothing here places the children, so the descent ends.
    if (!group) return;
    group->ApplyLayout(rect, axis);
    for (const Ref<Transform>& child : rect.GetTransform()->Children()) {
        if (const Ref<RectTransform> childRect = child->GetComponent<RectTransform>()) Apply(*childRect, axis);
    }
}

}  // namespace

void LayoutController::OnEnable() {
    RectTransform::Of(GetGameObject());
    SetDirty();
}

void LayoutController::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>());
}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    if (!rect || !rect->GetGameObject()->ActiveInHierarchy()) return;
    // A text in a row in a column climbs to the column. The first parent without an active group
    // ends the climb, even if a group lies higher up.
    const Transform* top = rect->GetTransform().Get();
    while (top->Parent() && GroupOf(*top->Parent())) top = top->Parent().Get();
    if (!top->GetComponent<LayoutController>()) return;

    const Ref<RectTransform> root = top->GetComponent<RectTransform>();
    PendingLayouts& pending = RunWide<PendingLayouts>();
    // Skipping the root under rebuild keeps its own changes from queueing it again.
    if (root == pending.rebuilding || std::ranges::count(pending.marked, root) > 0) return;
    pending.marked.push_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
    if (!rect) return;
    PendingLayouts& pending = RunWide<PendingLayouts>();
    // The outer rectangle is put back afterwards, since one rebuild can be forced within another.
    RectTransform* outer = std::exchange(pending.rebuilding, rect.Get());
    Apply(*rect, Horizontal);
    Apply(*rect, Vertical);
    pending.rebuilding = outer;
}

void LayoutRebuilder::RebuildMarked() {
    // A rebuild can only mark layouts further down, so this ends.
    std::vector<Ref<RectTransform>>& marked = RunWide<PendingLayouts>().marked;
    // Goes by index because a rebuild may append and move the storage. Emptying the entry first
    // lets the same root be marked again by a later one.
    for (std::size_t i = 0; i < marked.size(); ++i) ForceRebuildLayoutImmediate(std::exchange(marked[i], nullptr));
    marked.clear();
}

}  // namespace Engine
