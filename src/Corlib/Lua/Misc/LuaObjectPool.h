#pragma once

#include "Corlib/Lua/Misc/LuaUdPool.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>

namespace Core {

// The host objects that scripts hold, one userdata per object, found again by identity. The pool keeps
// each object alive until the VM collects its userdata and the collection hook removes it.
class LuaObjectPool : public LuaUdPool {
public:
    // Nothing for null; else slot `objectId` holds the object and the object maps to that id.
    static void Add(const Runtime::ObjectPtr& obj, int32_t objectId);
    // None for id 0 or an empty slot.
    static Runtime::ObjectPtr Lookup(int32_t objectId);
    // The slot's object as T; an object of another type raises an invalid-cast exception.
    template <class T> static std::shared_ptr<T> Lookup(int32_t objectId);
    // The slot of `objectId` without a copy of its object, or none; valid until the pool next changes.
    static const Runtime::ObjectPtr* Peek(int32_t objectId) { return Slot(objectId); }
    // The mapped id, or 0.
    static int32_t Lookup(const Runtime::Object* obj) {
        return obj == nullptr ? NULL_ID : objToIds_.Find(obj);
    }
    // Empties the slot and unmaps its object; `classId` is not used.
    static void Remove(int32_t classId, int32_t objectId);
    // Moves a pooled object to a new id: the VM dropped its userdata before the collection hook ran, so
    // the old id's later release finds an empty slot and changes nothing.
    static void OnObjectIdChanged(int32_t classId, int32_t oldObjectId, int32_t newObjectId);
};

template <class T> std::shared_ptr<T> LuaObjectPool::Lookup(int32_t objectId) {
    auto obj = Lookup(objectId);
    if (!obj)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(obj);
    if (!typed)
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    return typed;
}

} // namespace Core
