/*
 * Declares one small abstract interface per kind of UI event, so that the type of a component
 * alone tells which events it takes. ExecuteEvents tests for an interface with a dynamic cast and
 * then calls its single method with shared event data. The data classes are only forward declared
 * here, so code that reads an event must include their definitions.
 */
#pragma once

#include <memory>

namespace Engine {

class AxisEventData;
class BaseEventData;
class PointerEventData;

// The handler interfaces of the UI event system. A component receives an event by implementing its
// interface; ExecuteEvents finds the implementers on a scene object.
class IEventSystemHandler {
public:
    // Being virtual, it lets a handler be destroyed through any of these interfaces.
    virtual ~IEventSystemHandler() = default;
};

using PointerEventDataPtr = std::shared_ptr<PointerEventData>;
using BaseEventDataPtr = std::shared_ptr<BaseEventData>;

// Virtual inheritance gives a class with many handlers, such as EventTrigger, a single
// IEventSystemHandler base; without it, converting that class to the base would be ambiguous.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(const PointerEventDataPtr& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(const PointerEventDataPtr& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(const PointerEventDataPtr& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(const PointerEventDataPtr& eventData) = 0;
};
// Implementing the interface is enough to claim the event: even an empty override ends the search
// through the parents in ExecuteEvents::GetEventHandler.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(const PointerEventDataPtr& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(const PointerEventDataPtr& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(const PointerEventDataPtr& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(const PointerEventDataPtr& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(const PointerEventDataPtr& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(const PointerEventDataPtr& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    // ExecuteEvents gathers the handlers before calling the first, so one disabled by an earlier
    // handler is still called, while a destroyed one is skipped.
    virtual void OnSelect(const BaseEventDataPtr& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(const BaseEventDataPtr& eventData) = 0;
};

class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(const PointerEventDataPtr& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(const BaseEventDataPtr& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(const BaseEventDataPtr& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(const BaseEventDataPtr& eventData) = 0;
};
// EventTrigger does not implement this one, so an object with no other handler is passed over for
// moves.
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(const std::shared_ptr<AxisEventData>& eventData) = 0;
};

} // namespace Engine
