/*
 * Turns the direction of a gaze into UI events and pointer callbacks. Process drives each frame:
 * it casts a ray, moves hover to the object found, tells the pointer about it, and then finishes a
 * press that is waiting. HandleTriggerDown and HandleDrag, which Process does not call, start that
 * press and turn it into a drag. They all share currentEventData, which CastRay creates and
 * DeactivateModule discards, so the other steps do nothing while it is absent.
 */
#include "game/devices/pointer/xr_pointer_input_module_impl.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/xr/xr_loader.h"
#include "game/devices/pointer/xr_helpers.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

void XRPointerInputModuleImpl::SetPointer(const Ref<XRBasePointer>& value) {
    if (pointer == value) return;
    // Runs before the swap, because the exit must go to the old pointer; setting the same pointer
    // again sends none.
    TryExitPointer();
    pointer = value;
}

bool XRPointerInputModuleImpl::ShouldActivateModule() {
    isActive = (XRSettings::Enabled() || !vrModeOnly) && moduleController.ShouldActivate();
    return isActive;
}

void XRPointerInputModuleImpl::DeactivateModule() {
    TryExitPointer();
    moduleController.Deactivate();
    if (currentEventData) {
        // The press has to end while the event data still holds its raycast and targets; the empty
        // target then sends exit to whatever is left in hovered.
        HandlePendingClick();
        HandlePointerExitAndEnter(*currentEventData, {});
        currentEventData.reset();
    }
    if (const auto eventSystem = moduleController.GetEventSystem())
        eventSystem->SetSelectedGameObject({}, moduleController.GetBaseEventData());
}

bool XRPointerInputModuleImpl::IsPointerOverGameObject(int pointerId) const {
    return currentEventData && currentEventData->pointerEnter && currentEventData->pointerId == pointerId;
}

void XRPointerInputModuleImpl::TryExitPointer() {
    if (const Target object = CurrentObject(); pointer && object) pointer->OnPointerExit(object);
}

XRPointerInputModuleImpl::Target XRPointerInputModuleImpl::CurrentObject() const {
    return currentEventData ? currentEventData->pointerCurrentRaycast.gameObject : nullptr;
}

void XRPointerInputModuleImpl::Process() {
    // UpdatePointer skips an unavailable pointer, so its exit is sent here. CastRay then leaves
    // the raycast empty, which keeps the next frame from sending it again.
    if (!IsPointerActiveAndAvailable()) TryExitPointer();
    const Target previousObject = CurrentObject();
    CastRay();
    UpdateCurrentObject(previousObject);
    UpdatePointer(previousObject);
    HandlePendingClick();
}

RaycastResult XRPointerInputModuleImpl::CastWithRadius(bool useExitRadius) {
    // The flag decides which radius CurrentPointerRadius gives, so it must be set before the cast.
    pointer->SetShouldUseExitRadiusForRaycast(useExitRadius);
    std::vector<RaycastResult>& cache = moduleController.RaycastResultCache();
    moduleController.GetEventSystem()->RaycastAll(*currentEventData, cache);
    RaycastResult first = moduleController.FindFirstRaycast(cache);
    cache.clear();
    return first;
}

void XRPointerInputModuleImpl::CastRay() {
    const bool isAvailable = IsPointerActiveAndAvailable();
    const Vector2 currentPose =
        isAvailable ? XRMathHelpers::NormalizedCartesianToSpherical(pointer->PointerTransform()->Forward()) : lastPose;
    if (!currentEventData) {
        currentEventData.emplace(moduleController.GetEventSystem());
        // Starting from the current pose makes the first delta zero rather than a jump from an
        // unrelated value.
        lastPose = currentPose;
    }
    XRPointerEventData& data = *currentEventData;
    const Target previousObject = CurrentObject();
    data.Reset();
    data.position = XRVRHelpers::GetViewportCenter();

    RaycastResult result;
    if (isAvailable) {
        data.pointerId = PointerId;
        data.worldRay = XRBasePointer::CalculateRay(pointer.Get(), XRBasePointer::RaycastMode::Direct).ray;
        result = CastWithRadius(false);
        // The wider exit radius keeps the gaze from flickering at an object's edge.
        if (previousObject && result.gameObject != previousObject) {
            // The wider result is taken only if it finds the former object; if it meets a third
            // one, the narrow result stands.
            if (RaycastResult wider = CastWithRadius(true); wider.gameObject == previousObject)
                result = std::move(wider);
        }
    }
    // A position of exactly zero is taken as not filled in, and is worked out from the hit
    // distance.
    if (result.gameObject && result.worldPosition == Vector3{})
        result.worldPosition = XRMathHelpers::GetIntersectionPosition(data.EnterEventCamera(), result);
    data.pointerCurrentRaycast = result;

    // With a hit, its screen position is used; without one, the end of the pointer's reach is
    // projected. If neither can be had, the viewport centre set above remains.
    if (result.gameObject)
        data.position = result.screenPosition;
    else if (const Ref<Camera> camera = data.EnterEventCamera(); isAvailable && camera)
        data.position = camera->WorldToScreenPoint(pointer->MaxPointerEndPoint());
    // The exchange returns the old pose while storing the new, so delta is the turn since the last
    // cast in radians, not in pixels.
    data.delta = currentPose - std::exchange(lastPose, currentPose);
}

void XRPointerInputModuleImpl::UpdateCurrentObject(const Target& previousObject) {
    if (!currentEventData) return;
    const Target currentObject = CurrentObject();
    HandlePointerExitAndEnter(*currentEventData, currentObject);

    const Ref<EventSystem> eventSystem = moduleController.GetEventSystem();
    // Nothing is newly selected here: the selection is kept while the select handler under the
    // gaze is the selected object, and cleared otherwise.
    const Target selectable = XREventExecutor::GetEventHandler<ISelectHandler>(currentObject);
    if (selectable == eventSystem->CurrentSelectedGameObject())
        eventExecutor.Execute(selectable, moduleController.GetBaseEventData(),
                              &IUpdateSelectedHandler::OnUpdateSelected);
    else
        eventSystem->SetSelectedGameObject({}, *currentEventData);

    if (currentObject && currentObject == previousObject)
        eventExecutor.ExecuteHierarchy(currentObject, *currentEventData, XRExecuteEventsExtension::pointerHoverHandler);
}

void XRPointerInputModuleImpl::HandlePointerExitAndEnter(XRPointerEventData& data, const Target& newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter) {
        for (const Target& hovered : data.hovered)
            eventExecutor.Execute(hovered, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        data.pointerEnter = nullptr;
    }
    if (newEnterTarget == data.pointerEnter) return;

    // Only the branches below the common root change. If C and D are both children of B, moving
    // from C to D sends exit to C and enter to D, and nothing to B.
    const Target commonRoot = moduleController.FindCommonRoot(data.pointerEnter, newEnterTarget);
    for (Target left = data.pointerEnter; left && left != commonRoot; left = left->ParentObject()) {
        eventExecutor.Execute(left, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, left);
    }
    data.pointerEnter = newEnterTarget;
    for (Target reached = newEnterTarget; reached && reached != commonRoot; reached = reached->ParentObject()) {
        eventExecutor.Execute(reached, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(reached);
    }
}

void XRPointerInputModuleImpl::UpdatePointer(const Target& previousObject) {
    if (!currentEventData) return;
    const Target currentObject = CurrentObject();
    const RaycastResult& result = currentEventData->pointerCurrentRaycast;
    const bool isInteractive = currentEventData->pointerPress ||
                               XREventExecutor::GetEventHandler<IPointerClickHandler>(currentObject) ||
                               XREventExecutor::GetEventHandler<IDragHandler>(currentObject);

    if (isPointerHovering && currentObject && currentObject == previousObject) {
        if (IsPointerActiveAndAvailable()) pointer->OnPointerHover(result, isInteractive);
        return;
    }
    // The second case covers a former object that reads as null while the hover flag is still set,
    // so OnPointerExit can receive null.
    if (previousObject || (!currentObject && isPointerHovering)) {
        if (IsPointerActiveAndAvailable()) pointer->OnPointerExit(previousObject);
        isPointerHovering = false;
    }
    if (currentObject) {
        if (IsPointerActiveAndAvailable()) pointer->OnPointerEnter(result, isInteractive);
        isPointerHovering = true;
    }
}

void XRPointerInputModuleImpl::HandlePendingClick() {
    if (!currentEventData || (!currentEventData->eligibleForClick && !currentEventData->dragging)) return;
    XRPointerEventData& data = *currentEventData;
    if (IsPointerActiveAndAvailable()) pointer->OnPointerClickUp();

    eventExecutor.Execute(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
    // A click needs the pressed object to be the click handler now under the gaze; looking away
    // first leaves it only the up event.
    if (data.eligibleForClick &&
        data.pointerPress == XREventExecutor::GetEventHandler<IPointerClickHandler>(CurrentObject()))
        eventExecutor.Execute(data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
    if (data.dragging && data.pointerDrag) {
        // The drop comes before the end of the drag, and both before pointerDrag is cleared, so
        // the receiver can still tell what was dropped.
        eventExecutor.ExecuteHierarchy(CurrentObject(), data, &IDropHandler::OnDrop);
        eventExecutor.Execute(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
    }

    data.button = PointerEventData::InputButton::Left;
    data.pointerPress = data.rawPointerPress = data.pointerDrag = nullptr;
    data.eligibleForClick = data.dragging = false;
    data.clickCount = 0;
    data.clickTime = 0;
}

void XRPointerInputModuleImpl::HandleTriggerDown() {
    if (!currentEventData) return;
    XRPointerEventData& data = *currentEventData;
    const Target object = CurrentObject();
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pointerPress = eventExecutor.ExecuteHierarchy(object, data, &IPointerDownHandler::OnPointerDown);
    // An object with no down handler can still be clicked, so its click handler counts as pressed.
    if (!data.pointerPress) data.pointerPress = XREventExecutor::GetEventHandler<IPointerClickHandler>(object);
    data.rawPointerPress = object;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = static_cast<float>(Time::UnscaledNow());

    data.dragging = false;
    data.useDragThreshold = true;
    data.pointerDrag = XREventExecutor::GetEventHandler<IDragHandler>(object);
    eventExecutor.Execute(data.pointerDrag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    if (IsPointerActiveAndAvailable()) pointer->OnPointerClickDown();
}

bool XRPointerInputModuleImpl::ShouldStartDrag() const {
    const auto threshold = static_cast<float>(moduleController.GetEventSystem()->PixelDragThreshold());
    // With a threshold of 10, a move of 9 is still a press and a move of 10 begins the drag.
    return !currentEventData->useDragThreshold ||
           glm::distance(currentEventData->pressPosition, currentEventData->position) >= threshold;
}

void XRPointerInputModuleImpl::HandleDrag() {
    if (!currentEventData || !currentEventData->pointerDrag || currentEventData->delta == Vector2{}) return;
    XRPointerEventData& data = *currentEventData;
    if (!data.dragging) {
        if (!ShouldStartDrag()) return;
        eventExecutor.Execute(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // When another object takes the drag, the pressed one gets its up event and loses the click,
    // as when a list is dragged by one of its buttons.
    if (data.pointerPress != data.pointerDrag) {
        eventExecutor.Execute(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = data.rawPointerPress = nullptr;
    }
    eventExecutor.Execute(data.pointerDrag, data, &IDragHandler::OnDrag);
}

}  // namespace Corvalen::EngineLibrary::XR
