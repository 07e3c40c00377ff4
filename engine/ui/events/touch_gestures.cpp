/*
 * Follows the left button and the wheel from frame to frame and turns them into press, drag, click
 * and scroll events. A press fixes its targets, movement may turn it into a drag, and the release
 * ends it and clears them. The state lives in `data` and `clickTarget` between steps, so Step has
 * to run each frame for the deltas and the release to be right.
 */
#include "engine/ui/events/touch_gestures.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/graphic_raycaster.h"

namespace Engine {
namespace {

using namespace ExecuteEvents;

/// The nearest object that takes the event, unless a button comes first: that tap is the input module's.
template <class Handler>
Ref<GameObject> HandlerOutsideButtons(const Ref<GameObject>& hit) {
    // The walk goes from the hit up to and including the target, so a button on the target itself
    // also rules it out. The target is the hit or one of its ancestors, so the walk meets it
    // before running out of parents.
    const Ref<GameObject> target = GetEventHandler<Handler>(hit);
    if (!target) return {};
    for (GameObject* object = hit.Get(); object != target->ParentObject(); object = object->ParentObject()) {
        if (object->GetComponent<Button>()) return {};
    }
    return target;
}

}  // namespace

void TouchGestures::Step(EventSystem& system) {
    const Vector2 position = Input::MousePosition();
    // The exchange stores the new position and yields the old one: from x 100 to x 104 the delta
    // is 4.
    data.delta = position - std::exchange(data.position, position);

    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        Cast(system);
        Press();
    } else if (Input::GetMouseButton(MouseButton::Left)) {
        Move(system.PixelDragThreshold());
    } else if (data.rawPointerPress || data.pointerPress || data.pointerDrag) {
        // The last stretch of movement is delivered before the release, and the new cast tells
        // Release what lies under the pointer now.
        Move(system.PixelDragThreshold());
        Cast(system);
        Release();
    }

    data.scrollDelta = Input::MouseScrollDelta();
    if (data.scrollDelta != Vector2(0)) {
        // An idle pointer casts no rays, so the hit from an earlier frame may be out of date.
        Cast(system);
        ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, data, &IScrollHandler::OnScroll);
    }
}

void TouchGestures::Cast(EventSystem& system) {
    system.RaycastAll(data, results);
    // Other ray casters may follow the gaze and not the touch.
    std::erase_if(results, [](const RaycastResult& hit) { return !hit.module.As<GraphicRaycaster>(); });
    data.pointerCurrentRaycast = BaseInputModule::FindFirstRaycast(results);
}

void TouchGestures::Press() {
    const Ref<GameObject> hit = data.pointerCurrentRaycast.gameObject;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.rawPointerPress = hit;
    data.pointerPress = HandlerOutsideButtons<IPointerDownHandler>(hit);
    // Buttons are not excluded here, so a drag that starts on a button inside a draggable object
    // still works.
    data.pointerDrag = GetEventHandler<IDragHandler>(hit);
    data.dragging = false;
    data.eligibleForClick = true;
    clickTarget = HandlerOutsideButtons<IPointerClickHandler>(hit);

    Execute<IPointerDownHandler>(data.pointerPress, data, &IPointerDownHandler::OnPointerDown);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag, data,
                                             &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void TouchGestures::Move(int dragThreshold) {
    if (!data.pointerDrag || data.delta == Vector2(0)) return;
    if (!data.dragging) {
        // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is
        // exactly 10 away. Once dragging, the distance no longer matters.
        if (glm::distance(data.position, data.pressPosition) < static_cast<float>(dragThreshold)) return;
        data.dragging = true;
        data.eligibleForClick = false;
        Execute<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
    }
    Execute<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void TouchGestures::Release() {
    // A click needs the press and the release to resolve to the same target, with no drag between.
    // Two empty targets also match, but Execute ignores an empty one.
    const bool isClick = data.eligibleForClick && clickTarget == HandlerOutsideButtons<IPointerClickHandler>(
                                                                     data.pointerCurrentRaycast.gameObject);
    Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
    if (isClick) Execute<IPointerClickHandler>(clickTarget, data, &IPointerClickHandler::OnPointerClick);
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);

    // Clearing the targets keeps the next Step from releasing again.
    data.rawPointerPress = data.pointerPress = data.pointerDrag = clickTarget = nullptr;
    data.dragging = data.eligibleForClick = false;
}

}  // namespace Engine
