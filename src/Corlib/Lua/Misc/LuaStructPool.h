#pragma once

#include "Corlib/Lua/Misc/ILuaStruct.h"
#include "Corlib/Lua/Misc/LuaStruct.h"
#include "Corlib/Lua/Misc/LuaUdPool.h"
#include "Runtime/Exception.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>

namespace Core {

// The holders of struct values that scripts hold: a new holder and a new userdata for every push.
class LuaStructPool : public LuaUdPool {
public:
    using HolderFactory = std::shared_ptr<ILuaStruct> (*)();

    // Makes the holder of the value's run-time type (or of `type`), holding a copy, in slot `objectId`.
    static std::shared_ptr<ILuaStruct> Add(const Runtime::Value& obj, int32_t objectId);
    static std::shared_ptr<ILuaStruct> Add(const Runtime::Value& obj, const Runtime::Type& type,
                                           int32_t objectId);
    template <class T> static std::shared_ptr<LuaStruct<T>> Add(const T& obj, int32_t objectId);

    // None for id 0 or an empty slot; a slot holding anything else raises an invalid-cast exception.
    static std::shared_ptr<ILuaStruct> Lookup(int32_t objectId);
    template <class T> static std::shared_ptr<LuaStruct<T>> Lookup(int32_t objectId);
    // Empties the slot; `classId` is not used.
    static void Remove(int32_t classId, int32_t objectId);

    // Lets a value boxed with its type alone get a typed LuaStruct<T>; the typed operations and
    // LuaSymbol::Add<T> register their T. A type without one gets a holder of the boxed value.
    template <class T> static void RegisterHolder() {
        static const bool registered = (RegisterHolder(Runtime::TypeOf<T>(), &MakeHolder<T>), true);
        (void)registered;
    }
    static void RegisterHolder(const Runtime::Type& type, HolderFactory factory);

private:
    template <class T> static std::shared_ptr<ILuaStruct> MakeHolder() {
        return std::make_shared<LuaStruct<T>>();
    }
    static void Put(const std::shared_ptr<ILuaStruct>& holder, int32_t objectId);
    [[noreturn]] static void ThrowInvalidCast();
};

template <class T> std::shared_ptr<LuaStruct<T>> LuaStructPool::Add(const T& obj, int32_t objectId) {
    RegisterHolder<T>();
    auto holder = std::make_shared<LuaStruct<T>>(obj);
    Put(holder, objectId);
    return holder;
}

template <class T> std::shared_ptr<LuaStruct<T>> LuaStructPool::Lookup(int32_t objectId) {
    auto holder = Lookup(objectId);
    if (!holder)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<LuaStruct<T>>(holder);
    if (!typed)
        ThrowInvalidCast();
    return typed;
}

} // namespace Core
