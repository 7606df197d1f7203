/*
 * Maps stack values to class ids and finds the userdata of registered classes. MarkerOf reads the
 * id from a metatable; ClassIdOf uses it for full userdata and ObjectAt as one of its filters. No
 * metamethod runs, and the stack ends as it began.
 */
#include "Values.h"

#include "corlib/nvk.h"

namespace nvk {

int32_t Values::MarkerOf(lua_State* L, int index) noexcept {
    if (!lua_getmetatable(L, index))
        return 0;
    int32_t id = 0;
    if (lua_rawgeti(L, -1, UserDataLayout::CLASS_SLOT) == LUA_TNUMBER)
        id = static_cast<int32_t>(lua_tointeger(L, -1));
    // Pops the slot value and the metatable; the early return above had pushed nothing.
    lua_pop(L, 2);
    return id;
}

int32_t Values::ClassIdOf(lua_State* L, int index) noexcept {
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return NVK_CLASS_NIL;
    case LUA_TBOOLEAN:
        return NVK_CLASS_BOOL;
    case LUA_TNUMBER:
        return lua_isinteger(L, index) ? NVK_CLASS_INT64 : NVK_CLASS_DOUBLE;
    case LUA_TSTRING:
        return NVK_CLASS_STRING;
    case LUA_TFUNCTION:
        return NVK_CLASS_FUNCTION;
    case LUA_TTABLE:
        return NVK_CLASS_TABLE;
    case LUA_TLIGHTUSERDATA:
        return NVK_CLASS_LIGHTUSERDATA;
    case LUA_TTHREAD:
        return NVK_CLASS_THREAD;
    case LUA_TUSERDATA: {
        int32_t marker = MarkerOf(L, index);
        return marker != 0 ? marker : NVK_CLASS_USERDATA;
    }
    default:
        return NVK_CLASS_NONE;
    }
}

ObjectUserData* Values::ObjectAt(lua_State* L, int index) noexcept {
    // The size is tested before the header is read, since a smaller block need not hold one. The
    // result may still be a deleted object: its id and serial are not compared here.
    if (lua_type(L, index) != LUA_TUSERDATA || MarkerOf(L, index) < NVK_CLASS_FIRST_REGISTERED ||
        lua_rawlen(L, index) < sizeof(ObjectUserData))
        return nullptr;
    auto* object = static_cast<ObjectUserData*>(lua_touserdata(L, index));
    return object->header.magic == UserDataLayout::OBJECT_MAGIC ? object : nullptr;
}

} // namespace nvk
