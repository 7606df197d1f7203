/*
 * Implements the shared list operations behind the pointer event callbacks: add, remove one, and
 * call all.
 */
#include "Component/UI/OrrinEventListener.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(OrrinEventListener, "OrrinEventListener", Engine::MonoBehaviour)

void OrrinEventListener::Add(CallbackList& list, OnEventCallback::Ptr callback) {
    if (callback)
        list.push_back(std::move(callback));
}

void OrrinEventListener::Remove(CallbackList& list, const OnEventCallback::Ptr& callback) {
    if (!callback)
        return;
    // Searches from the back, so the latest equal registration goes first: removing A from A, B, A
    // leaves A, B.
    auto it = std::find_if(list.rbegin(), list.rend(),
                           [&](const OnEventCallback::Ptr& c) { return c->Equals(callback.get()); });
    if (it != list.rend())
        list.erase(std::next(it).base());
}

void OrrinEventListener::Call(const CallbackList& list, const Engine::PointerEventDataPtr& eventData) {
    if (list.empty())
        return;
    // A callback removed during the loop is still called this time; one added waits for the next
    // event.
    const auto snapshot = list;
    for (const auto& callback : snapshot)
        callback->Invoke(eventData);
}

} // namespace Orrin
