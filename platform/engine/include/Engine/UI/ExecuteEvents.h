#pragma once

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/EventSystemHandlers.h"

#include <exception>
#include <memory>
#include <vector>

namespace Engine {

// Sends a UI event to the handlers on a scene object: every enabled component of an active object that
// implements the handler interface H. A handler that throws is logged and the others still receive the
// event.
class ExecuteEvents {
public:
    // Calls `call(H&)` on each handler of `target`; whether there was one.
    template <class H, class F> static bool Execute(GameObject* target, F&& call);
    template <class H, class F> static bool Execute(const std::shared_ptr<GameObject>& target, F&& call) {
        return Execute<H>(target.get(), std::forward<F>(call));
    }
    // Tries `root` and then each parent until one handles the event; that object, or null.
    template <class H, class F>
    static std::shared_ptr<GameObject> ExecuteHierarchy(GameObject* root, F&& call);
    template <class H> static bool CanHandleEvent(const GameObject* target);
    // `root` or its nearest parent that can handle the event, or null.
    template <class H> static std::shared_ptr<GameObject> GetEventHandler(GameObject* root);

private:
    template <class H> static std::vector<std::shared_ptr<Component>> Handlers(const GameObject* target);
};

template <class H> std::vector<std::shared_ptr<Component>> ExecuteEvents::Handlers(const GameObject* target) {
    std::vector<std::shared_ptr<Component>> handlers;
    if (!Object::IsAlive(target) || !target->get_activeInHierarchy())
        return handlers;
    for (const auto& component : target->GetAllComponents()) {
        if (!Object::IsAlive(component) || !dynamic_cast<H*>(component.get()))
            continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            behaviour && !behaviour->get_enabled())
            continue;
        handlers.push_back(component);
    }
    return handlers;
}

template <class H, class F> bool ExecuteEvents::Execute(GameObject* target, F&& call) {
    auto handlers = Handlers<H>(target);
    for (const auto& handler : handlers) {
        if (!Object::IsAlive(handler))
            continue;
        try {
            call(dynamic_cast<H&>(*handler));
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    return !handlers.empty();
}

template <class H> bool ExecuteEvents::CanHandleEvent(const GameObject* target) {
    return !Handlers<H>(target).empty();
}

template <class H> std::shared_ptr<GameObject> ExecuteEvents::GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go;) {
        if (CanHandleEvent<H>(go))
            return std::static_pointer_cast<GameObject>(go->shared_from_this());
        Transform* parent = go->get_transform()->GetParentPointer();
        go = parent ? parent->GetOwner() : nullptr;
    }
    return nullptr;
}

template <class H, class F>
std::shared_ptr<GameObject> ExecuteEvents::ExecuteHierarchy(GameObject* root, F&& call) {
    auto handler = GetEventHandler<H>(root);
    if (handler)
        Execute<H>(handler.get(), call);
    return handler;
}

} // namespace Engine
