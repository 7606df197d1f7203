#pragma once

#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Object.h"
#include "Foundation/Diagnostics.h"
#include "Runtime/Type.h"

#include <memory>

namespace Orrin {

// The base of scene components that exist once: T (the subclass itself) registers when the engine
// creates it and unregisters when the engine destroys it. Subclasses that override Awake or OnDestroy
// call these first.
template <class T> class IOrrinSingleton : public Engine::MonoBehaviour {
public:
    static const Runtime::Type& StaticType() {
        static const Runtime::Type type("IOrrinSingleton`1", Runtime::TypeKind::Object,
                                        &Engine::MonoBehaviour::StaticType());
        return type;
    }
    const Runtime::Type& GetType() const override { return StaticType(); }

    // The live instance of T, or null.
    static std::shared_ptr<T> Instance() { return instance_.lock(); }

protected:
    // Raises "Assert failed" when a live instance exists already (a destroyed one counts as none); the
    // live one stays registered.
    void Awake() override {
        auto current = instance_.lock();
        Diagnostics::Assert(!Engine::Object::IsAlive(current));
        instance_ = std::static_pointer_cast<T>(shared_from_this());
    }

    // Raises "Assert failed" when no instance is registered. Only the registered instance clears the
    // registration: a rejected second component going away leaves the live one in place.
    void OnDestroy() override {
        auto current = instance_.lock();
        Diagnostics::Assert(current != nullptr);
        if (current.get() == static_cast<T*>(this))
            instance_.reset();
    }

private:
    static inline std::weak_ptr<T> instance_;
};

} // namespace Orrin
