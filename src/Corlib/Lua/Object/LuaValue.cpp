/*
 * Chooses the wrapper class of a script value from the type the VM reports, and lets the VM decide
 * equality.
 */
#include "Corlib/Lua/Object/LuaValue.h"

#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Object/LuaTable.h"

namespace Core {

ORRIN_DEFINE_OBJECT_TYPE(LuaValue, "LuaValue", NativeObject)

std::shared_ptr<LuaValue> LuaValue::Create(uint32_t handle) {
    if (handle == NIL)
        return nullptr;
    switch (static_cast<LuaType>(nvkLuaValue_GetType(handle))) {
    case LuaType::Table:
        return Bind<LuaTable>(handle);
    case LuaType::Function:
        return Bind<LuaFunction>(handle);
    default:
        return Bind<LuaValue>(handle);
    }
}

// CheckNativeObject must yield the other wrapper first, since its handle is an argument of the
// native comparison.
bool LuaValue::Equals(const Runtime::Object* other) const {
    return nvkLuaValue_Equals(Handle, CheckNativeObject(other).Handle) != 0;
}

} // namespace Core
