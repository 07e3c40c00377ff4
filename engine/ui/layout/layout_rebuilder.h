#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that sizes its own rectangle or places its children. It is run again whenever something that it
/// depends on changes, after that frame's late updates.
class LayoutController : public Component {
public:
    void OnFieldsChanged() override { SetDirty(); }

    /// All widths are settled before any height.
    virtual void ApplyLayout(RectTransform& rect, Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { SetDirty(); }
    void SetDirty();
};

namespace LayoutRebuilder {

/// Has the layout that the rectangle belongs to redone in this frame's layout step.
void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
/// Redoes the layout of the rectangle and of all that its groups place, inside the call.
void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
/// Redoes all that has been marked.
void RebuildMarked();

}  // namespace LayoutRebuilder
}  // namespace Engine
