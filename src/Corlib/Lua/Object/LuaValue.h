#pragma once

#include "Corlib/Foundation/NativeObject.h"
#include "Corlib/Lua/LuaType.h"

#include <memory>

namespace Core {

// A script value kept alive by the VM and named by a handle.
class LuaValue : public NativeObject {
    ORRIN_OBJECT_TYPE(LuaValue)
public:
    // The one wrapper of the handle, of the kind its value has: a table gives a LuaTable, a function a
    // LuaFunction, anything else a plain LuaValue. None for NIL.
    static std::shared_ptr<LuaValue> Create(uint32_t handle);
    // Create as T; a wrapper of another kind raises an invalid-cast exception.
    template <class T> static std::shared_ptr<T> Create(uint32_t handle) {
        auto value = Create(handle);
        if (!value)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(value);
        if (!typed)
            throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
        return typed;
    }

    LuaType GetLuaType() const { return static_cast<LuaType>(nvkLuaValue_GetType(Handle)); }
    void Clear() { nvkLuaValue_Clear(Handle); }

    // The VM's equality of the two values, so two handles of one script function are equal. The hash
    // stays the handle's.
    bool Equals(const Runtime::Object* other) const override;
};

} // namespace Core
