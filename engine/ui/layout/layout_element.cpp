/*
 * Works out the size and flexibility a rectangle asks for, which groups and fitters read, and
 * requests a new layout when the stated wishes change.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/assets/fields.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Engine {

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("minSize", minSize);
    fields("preferredSize", preferredSize);
    fields("flexibleSize", flexibleSize);
}

void LayoutElement::OnFieldsChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>());
}

void LayoutElement::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
}

void LayoutElement::OnDisable() {
    OnFieldsChanged();
}

float LayoutElement::PreferredSizeOf(RectTransform& rect, Axis axis) {
    const Ref<LayoutElement> stated = rect.GetComponent<LayoutElement>();
    const bool isStated = stated && stated->Enabled();
    // A stated size of 0 or more settles the matter; a negative one leaves it to the other
    // components.
    float size = isStated ? stated->preferredSize[axis] : -1;
    if (size < 0) {
        for (const auto& component : rect.GetGameObject()->Components()) {
            auto* element = dynamic_cast<ILayoutElement*>(component.get());
            // The largest wish wins, and negative answers cannot lower the starting value of -1.
            if (element && component->Enabled()) size = std::max(size, element->PreferredSize(axis));
        }
    }
    // A flexible one starts from nothing, or it could never shrink again.
    if (size < 0) size = FlexibleSizeOf(rect, axis) > 0 ? 0 : rect.Size()[axis];
    // The minimum applies last, whichever way the size was found: a text that asks for 80 under a
    // minimum of 120 gets 120.
    return isStated ? std::max(size, stated->minSize[axis]) : size;
}

float LayoutElement::FlexibleSizeOf(RectTransform& rect, Axis axis) {
    const Ref<LayoutElement> stated = rect.GetComponent<LayoutElement>();
    return stated && stated->Enabled() ? stated->flexibleSize[axis] : 0;
}

}  // namespace Engine
