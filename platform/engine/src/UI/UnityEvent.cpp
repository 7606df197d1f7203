/*
 * Holds the listeners of UI events in two separate lists. The base class records persistent calls
 * as a target and a method name, to be read back by index; UnityEvent adds actions that can be
 * added, removed and run by Invoke.
 */
#include "Engine/UI/UnityEvent.h"

#include "Runtime/Exception.h"

#include <algorithm>
#include <string>

ORRIN_DEFINE_OBJECT_TYPE(Engine::UnityEventBase, "UnityEventBase", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::UnityEvent, "UnityEvent", Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::InputFieldOnChangeEvent, "InputField_OnChangeEvent", Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::InputFieldSubmitEvent, "InputField_SubmitEvent", Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ScrollRectEvent, "ScrollRect_ScrollRectEvent", Engine::UnityEventBase)

namespace Engine {

// Only records the pair; the method name is not looked up here.
void UnityEventBase::AddPersistentListener(std::shared_ptr<Engine::Object> target, std::string methodName) {
    persistentCalls_.push_back({std::move(target), std::move(methodName)});
}

// Both getters below come through this check, so a bad index throws instead of reading outside the
// list: with two calls, -1 and 2 are refused.
const UnityEventBase::PersistentCall& UnityEventBase::PersistentCallAt(int index) const {
    if (index < 0 || index >= GetPersistentEventCount())
        throw Runtime::Exception("Persistent listener index " + std::to_string(index) + " is out of range.",
                                 Runtime::ExceptionKind::IndexOutOfRange);
    return persistentCalls_[static_cast<size_t>(index)];
}

std::shared_ptr<Object> UnityEventBase::GetPersistentTarget(int index) const {
    return PersistentCallAt(index).target;
}

std::string UnityEventBase::GetPersistentMethodName(int index) const {
    return PersistentCallAt(index).methodName;
}

// A null action is dropped, so Invoke can call each entry unchecked. Adding the same action twice
// makes it run twice.
void UnityEvent::AddListener(const UnityAction::Ptr& call) {
    if (call)
        listeners_.push_back(call);
}

void UnityEvent::RemoveListener(const UnityAction::Ptr& call) {
    if (!call)
        return;
    // Matches by Equals and removes each match: after adding A, A and B, removing A leaves only B.
    std::erase_if(listeners_, [&](const UnityAction::Ptr& listener) { return listener->Equals(call.get()); });
}

void UnityEvent::Invoke() const {
    // Runs over a copy, so a listener may add or remove others meanwhile. One removed during the
    // call still runs this time; one added waits for the next Invoke.
    auto snapshot = listeners_;
    for (const auto& listener : snapshot)
        listener->Invoke();
}

} // namespace Engine
