/*
 * Lets code subscribe to the pointer events of one UI object. Each event has its own list, a pair
 * of methods to add and remove callbacks, and an override that hands the event data to the
 * callbacks in that list. All of them go through the same three static helpers, so the rules for
 * null, duplicates and changes during a call are the same for every event.
 */
#pragma once

#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Runtime/Callback.h"

#include <vector>

namespace Orrin {

// Forwards the UI's nine pointer events on its object to lists of callbacks.
class OrrinEventListener final : public Engine::MonoBehaviour,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IPointerClickHandler,
                                 public Engine::IPointerEnterHandler,
                                 public Engine::IPointerExitHandler,
                                 public Engine::IBeginDragHandler,
                                 public Engine::IEndDragHandler,
                                 public Engine::IDragHandler,
                                 public Engine::IDropHandler {
    ORRIN_OBJECT_TYPE(OrrinEventListener)
public:
    using OnEventCallback =
        Runtime::Callback<"OrrinEventListener_OnEventCallback", void(Engine::PointerEventDataPtr)>;
    using CallbackList = std::vector<OnEventCallback::Ptr>;

    // The lists are public, but entries must not be null: Remove and Call use each one without a
    // check, and only the Add methods filter null out. Callbacks run in list order, which is the
    // order of registration.
    CallbackList OnClickDown, OnClickUp, OnClicked, OnHoverIn, OnHoverOut, OnDragBegin, OnDragEnd, OnDragMove,
        OnDropped;

    // Null is ignored. The same callback may be added repeatedly and is then called once per
    // registration, so it needs as many removals.
    void AddClickDownCallback(OnEventCallback::Ptr callback) { Add(OnClickDown, std::move(callback)); }
    // Matches with Equals rather than by pointer, so a different wrapper that compares equal also
    // removes the entry. An unknown or null callback changes nothing.
    void RemoveClickDownCallback(const OnEventCallback::Ptr& callback) { Remove(OnClickDown, callback); }
    void AddClickUpCallback(OnEventCallback::Ptr callback) { Add(OnClickUp, std::move(callback)); }
    void RemoveClickUpCallback(const OnEventCallback::Ptr& callback) { Remove(OnClickUp, callback); }
    void AddClickedCallback(OnEventCallback::Ptr callback) { Add(OnClicked, std::move(callback)); }
    void RemoveClickedCallback(const OnEventCallback::Ptr& callback) { Remove(OnClicked, callback); }
    // The hover lists are fed by the pointer enter and exit events.
    void AddHoverInCallback(OnEventCallback::Ptr callback) { Add(OnHoverIn, std::move(callback)); }
    void RemoveHoverInCallback(const OnEventCallback::Ptr& callback) { Remove(OnHoverIn, callback); }
    void AddHoverOutCallback(OnEventCallback::Ptr callback) { Add(OnHoverOut, std::move(callback)); }
    void RemoveHoverOutCallback(const OnEventCallback::Ptr& callback) { Remove(OnHoverOut, callback); }
    // The three drag lists are independent: a callback added here hears only the start of a drag,
    // not its moves or its end.
    void AddDragBeginCallback(OnEventCallback::Ptr callback) { Add(OnDragBegin, std::move(callback)); }
    void RemoveDragBeginCallback(const OnEventCallback::Ptr& callback) { Remove(OnDragBegin, callback); }
    void AddDragEndCallback(OnEventCallback::Ptr callback) { Add(OnDragEnd, std::move(callback)); }
    void RemoveDragEndCallback(const OnEventCallback::Ptr& callback) { Remove(OnDragEnd, callback); }
    void AddDragMoveCallback(OnEventCallback::Ptr callback) { Add(OnDragMove, std::move(callback)); }
    void RemoveDragMoveCallback(const OnEventCallback::Ptr& callback) { Remove(OnDragMove, callback); }
    // Dropped is fed by the drop event, separately from the end of a drag.
    void AddDroppedCallback(OnEventCallback::Ptr callback) { Add(OnDropped, std::move(callback)); }
    void RemoveDroppedCallback(const OnEventCallback::Ptr& callback) { Remove(OnDropped, callback); }

    // These overrides pass the event data on unchanged and unchecked, so a null reaches the
    // callbacks. An exception from a callback leaves the override and the remaining callbacks are
    // not called for that event.
    void OnPointerDown(const Engine::PointerEventDataPtr& eventData) override {
        Call(OnClickDown, eventData);
    }
    void OnPointerUp(const Engine::PointerEventDataPtr& eventData) override { Call(OnClickUp, eventData); }
    void OnPointerClick(const Engine::PointerEventDataPtr& eventData) override { Call(OnClicked, eventData); }
    void OnPointerEnter(const Engine::PointerEventDataPtr& eventData) override { Call(OnHoverIn, eventData); }
    void OnPointerExit(const Engine::PointerEventDataPtr& eventData) override { Call(OnHoverOut, eventData); }
    void OnBeginDrag(const Engine::PointerEventDataPtr& eventData) override { Call(OnDragBegin, eventData); }
    void OnEndDrag(const Engine::PointerEventDataPtr& eventData) override { Call(OnDragEnd, eventData); }
    void OnDrag(const Engine::PointerEventDataPtr& eventData) override { Call(OnDragMove, eventData); }
    void OnDrop(const Engine::PointerEventDataPtr& eventData) override { Call(OnDropped, eventData); }

private:
    // Takes the callback by value, so the caller's pointer can be moved through into the list
    // without another copy.
    static void Add(CallbackList& list, OnEventCallback::Ptr callback);
    // Erases at most one entry and keeps the order of the others.
    static void Remove(CallbackList& list, const OnEventCallback::Ptr& callback);
    // Over a snapshot: a callback may change the lists.
    static void Call(const CallbackList& list, const Engine::PointerEventDataPtr& eventData);
};

} // namespace Orrin
