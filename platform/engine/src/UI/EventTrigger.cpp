/*
 * Maps the UI event handlers to callbacks kept as data: each On method passes its event type to
 * Execute, which invokes the callbacks of the entries with that type. The entries live in a
 * runtime list that can be replaced from outside and may hold null values, so every read tests
 * what it gets.
 */
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/PointerEventData.h"

#include "Runtime/Exception.h"

#include <vector>

ORRIN_DEFINE_OBJECT_TYPE(Engine::EventTrigger, "EventTrigger", Engine::MonoBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::EventTrigger::TriggerEvent, "EventTrigger_TriggerEvent",
                         Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::EventTrigger::Entry, "EventTrigger_Entry", Runtime::Object)

namespace Engine {

// Builds a list of its own through AddEntry instead of sharing the other trigger's, so adding to
// one leaves the other alone. Null values are left out.
EventTrigger::EventTrigger(const EventTrigger& other) : MonoBehaviour(other) {
    for (const Runtime::Value& value : other.triggers_->Items()) {
        auto entry = value.As<std::shared_ptr<Entry>>();
        if (entry)
            AddEntry(entry->eventID);
    }
}

// Null stands for an empty list, so the setter never leaves triggers_ null and the loops here need
// no test for it. A refused list throws before anything is stored, and the old one stays in place.
void EventTrigger::set_triggers(Runtime::ListPtr triggers) {
    if (!triggers) {
        triggers_ = Runtime::List::Create<Entry>();
        return;
    }
    // Descriptors are compared by address: only a list of exactly Entry passes, not one of a
    // derived type.
    if (&triggers->ElementType() != &Entry::StaticType())
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    triggers_ = std::move(triggers);
}

std::shared_ptr<EventTrigger::Entry> EventTrigger::AddEntry(EventTriggerType eventID) {
    auto entry = std::make_shared<Entry>();
    entry->eventID = eventID;
    // The list takes values that hold the base object type; the loops turn them back with As and
    // test the result.
    triggers_->Add(Runtime::Value(std::static_pointer_cast<Runtime::Object>(entry)));
    return entry;
}

// Matching entries are collected first and invoked afterwards, because a callback may add or
// remove entries or replace the list, which would upset a loop over the list itself. An entry
// removed by an earlier callback still runs this time, kept alive by its shared pointer; one added
// meanwhile waits for the next event.
void EventTrigger::Execute(EventTriggerType id, const BaseEventDataPtr& eventData) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (const Runtime::Value& value : triggers_->Items()) {
        auto entry = value.As<std::shared_ptr<Entry>>();
        // Several entries may share a type, and they run in list order. An entry without a
        // callback is passed over.
        if (entry && entry->eventID == id && entry->callback)
            entries.push_back(std::move(entry));
    }
    for (const auto& entry : entries)
        entry->callback->Invoke(eventData);
}

void EventTrigger::OnPointerEnter(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnInitializePotentialDrag(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::EndDrag, eventData);
}
void EventTrigger::OnDrop(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::Drop, eventData);
}
void EventTrigger::OnScroll(const PointerEventDataPtr& eventData) {
    Execute(EventTriggerType::Scroll, eventData);
}
// From here on the events carry plain event data, not pointer data.
void EventTrigger::OnUpdateSelected(const BaseEventDataPtr& eventData) {
    Execute(EventTriggerType::UpdateSelected, eventData);
}
void EventTrigger::OnSelect(const BaseEventDataPtr& eventData) {
    Execute(EventTriggerType::Select, eventData);
}
void EventTrigger::OnDeselect(const BaseEventDataPtr& eventData) {
    Execute(EventTriggerType::Deselect, eventData);
}
void EventTrigger::OnSubmit(const BaseEventDataPtr& eventData) {
    Execute(EventTriggerType::Submit, eventData);
}
void EventTrigger::OnCancel(const BaseEventDataPtr& eventData) {
    Execute(EventTriggerType::Cancel, eventData);
}

} // namespace Engine
