#pragma once

#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/UI/EventSystemEnums.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/UnityEvent.h"

#include "Runtime/List.h"

#include <memory>

namespace Engine {

class BaseEventData;

// Answers the UI events sent to its object with the handlers its entries hold: each entry names one
// event kind, and every entry of the kind the event system sends runs its handlers with the event data.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ORRIN_OBJECT_TYPE(EventTrigger)

public:
    // The handlers of one entry, given the event data.
    class TriggerEvent : public UnityEventOf<std::shared_ptr<BaseEventData>> {
        ORRIN_OBJECT_TYPE(TriggerEvent)
    };

    class Entry : public Runtime::Object {
        ORRIN_OBJECT_TYPE(Entry)
    public:
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::shared_ptr<TriggerEvent> callback = std::make_shared<TriggerEvent>();
    };

    EventTrigger() = default;
    // A copy has entries of its own, of the same kinds, with no handlers added at run time.
    EventTrigger(const EventTrigger& other);

    // The trigger's own list of entries; writing null leaves it an empty list of its own.
    const Runtime::ListPtr& get_triggers() const { return triggers_; }
    // A list of another element type raises an invalid cast and changes nothing.
    void set_triggers(Runtime::ListPtr triggers);
    // Adds an entry for the kind and returns it.
    std::shared_ptr<Entry> AddEntry(EventTriggerType eventID);

    void OnPointerEnter(const PointerEventDataPtr& eventData) override;
    void OnPointerExit(const PointerEventDataPtr& eventData) override;
    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnPointerUp(const PointerEventDataPtr& eventData) override;
    void OnPointerClick(const PointerEventDataPtr& eventData) override;
    void OnInitializePotentialDrag(const PointerEventDataPtr& eventData) override;
    void OnBeginDrag(const PointerEventDataPtr& eventData) override;
    void OnDrag(const PointerEventDataPtr& eventData) override;
    void OnEndDrag(const PointerEventDataPtr& eventData) override;
    void OnDrop(const PointerEventDataPtr& eventData) override;
    void OnScroll(const PointerEventDataPtr& eventData) override;
    void OnUpdateSelected(const BaseEventDataPtr& eventData) override;
    void OnSelect(const BaseEventDataPtr& eventData) override;
    void OnDeselect(const BaseEventDataPtr& eventData) override;
    void OnSubmit(const BaseEventDataPtr& eventData) override;
    void OnCancel(const BaseEventDataPtr& eventData) override;

private:
    // Runs the handlers of every entry of the kind, over the entries as they were when the event came.
    void Execute(EventTriggerType id, const BaseEventDataPtr& eventData);

    Runtime::ListPtr triggers_ = Runtime::List::Create<Entry>();
};

} // namespace Engine
