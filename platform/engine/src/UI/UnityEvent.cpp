#include "Engine/UnityEvent.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::UnityEventBase, "UnityEventBase", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::UnityEvent, "UnityEvent", Engine::UnityEventBase)

namespace Engine {

void UnityEvent::AddListener(const UnityAction::Ptr& call) {
    if (call)
        listeners_.push_back(call);
}

void UnityEvent::RemoveListener(const UnityAction::Ptr& call) {
    if (!call)
        return;
    std::erase_if(listeners_, [&](const UnityAction::Ptr& listener) { return listener->Equals(call.get()); });
}

void UnityEvent::Invoke() const {
    auto snapshot = listeners_;
    for (const auto& listener : snapshot)
        listener->Invoke();
}

} // namespace Engine
