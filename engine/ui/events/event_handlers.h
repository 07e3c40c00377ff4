/*
 * Declares one interface for each kind of event, so that a component can take up several kinds by
 * deriving from several of them. The data comes by mutable reference, so a handler can change it
 * or mark it with `Use`.
 */
#pragma once

#include "engine/ui/events/event_data.h"

/// The kinds of event. A component receives a kind by implementing its interface.
namespace Engine {

// The virtual destructor lets a handler be found by `dynamic_cast` or deleted through this base.
// The interfaces do not derive from it virtually, so a component with two kinds holds two of these
// bases, and converting it straight to this type is ambiguous.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler : public IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler : public IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler : public IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler : public IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler : public IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler : public IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler : public IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler : public IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IDropHandler : public IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;
};

class IScrollHandler : public IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Selection takes the plain record, as it need not come from a pointer.
class ISelectHandler : public IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& data) = 0;
};

class IDeselectHandler : public IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& data) = 0;
};

class IUpdateSelectedHandler : public IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};

// The direction is in `moveDir`, which is `None` unless set.
class IMoveHandler : public IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& data) = 0;
};

}  // namespace Engine
