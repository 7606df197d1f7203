/*
 * Defines the runtime type object of the struct holder base, under Runtime::Object.
 */
#include "Corlib/Lua/Misc/ILuaStruct.h"

namespace Core {

ORRIN_DEFINE_OBJECT_TYPE(ILuaStruct, "ILuaStruct", Runtime::Object)

} // namespace Core
