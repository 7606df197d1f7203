/*
 * Gives Lua values integer handles that host code can hold. A slots table maps a handle to its
 * value and keeps that value alive, while two intern tables map a value back to its handle, so
 * acquiring an equal value again yields the same handle. Freed handles are reused, latest first.
 */
#include "HandleTable.h"

#include "corlib/nvk.h"

#include <cmath>
#include <cstring>

namespace nvk {

void HandleTable::Install(lua_State* L) {
    lua_createtable(L, 0, 0);
    slotsRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_createtable(L, 0, 0);
    valuesRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_createtable(L, 0, 0);
    floatsRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

// On success pushes the intern table and then the key. Nil and NaN cannot be Lua table keys, so
// they return false with nothing pushed, and each Acquire of them takes a new handle.
bool HandleTable::PushInternKey(lua_State* L, int index) {
    index = lua_absindex(L, index);
    int type = lua_type(L, index);
    if (type == LUA_TNIL || type == LUA_TNONE)
        return false;
    if (type == LUA_TNUMBER && !lua_isinteger(L, index)) {
        lua_Number number = lua_tonumber(L, index);
        if (std::isnan(number))
            return false;
        // Lua turns a float key with an integral value into an integer, so 1.0 and 1 would share a
        // handle. Keying floats by their bits in a separate table keeps them apart, and 0.0 from
        // -0.0 as well.
        lua_Integer bits;
        static_assert(sizeof bits == sizeof number);
        std::memcpy(&bits, &number, sizeof bits);
        lua_rawgeti(L, LUA_REGISTRYINDEX, floatsRef_);
        lua_pushinteger(L, bits);
        return true;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, valuesRef_);
    lua_pushvalue(L, index);
    return true;
}

// Consumes the value on top of the stack, on failure too.
uint32_t HandleTable::Acquire(lua_State* L) {
    if (!lua_checkstack(L, 4)) {
        lua_pop(L, 1);
        return NVK_NO_HANDLE;
    }
    int value = lua_gettop(L);
    bool interned = PushInternKey(L, value);
    if (interned) {
        if (lua_rawget(L, -2) == LUA_TNUMBER) {
            auto handle = static_cast<uint32_t>(lua_tointeger(L, -1));
            if (IsLive(handle)) {
                lua_settop(L, value - 1);
                return handle;
            }
        }
        lua_pop(L, 1);
    }
    uint32_t handle;
    if (!free_.empty()) {
        handle = free_.back();
        free_.pop_back();
    } else {
        // Handles stop at NVK_NO_HANDLE - 1, so a real handle never equals the failure value.
        if (live_.size() >= NVK_NO_HANDLE) {
            lua_settop(L, value - 1);
            return NVK_NO_HANDLE;
        }
        handle = static_cast<uint32_t>(live_.size());
        live_.push_back(false);
    }
    live_[handle] = true;
    ++liveCount_;
    if (interned) {
        PushInternKey(L, value);
        lua_pushinteger(L, handle);
        lua_rawset(L, -3);
        lua_pop(L, 2);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, slotsRef_);
    lua_pushvalue(L, value);
    lua_rawseti(L, -2, handle);
    lua_settop(L, value - 1);
    return handle;
}

bool HandleTable::Push(lua_State* L, uint32_t handle) {
    if (!IsLive(handle) || !lua_checkstack(L, 2))
        return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, slotsRef_);
    lua_rawgeti(L, -1, handle);
    lua_remove(L, -2);
    return true;
}

int HandleTable::TypeOf(lua_State* L, uint32_t handle) {
    if (!Push(L, handle))
        return LUA_TNONE;
    int type = lua_type(L, -1);
    lua_pop(L, 1);
    return type;
}

void HandleTable::Forget(lua_State* L, uint32_t handle) {
    if (!Push(L, handle))
        return;
    int value = lua_gettop(L);
    if (PushInternKey(L, value)) {
        lua_pushvalue(L, -1);
        // The intern entry is removed only if it still names this handle, so another handle's
        // entry is left alone.
        if (lua_rawget(L, -3) == LUA_TNUMBER && static_cast<uint32_t>(lua_tointeger(L, -1)) == handle) {
            lua_pop(L, 1);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, slotsRef_);
    lua_pushnil(L);
    lua_rawseti(L, -2, handle);
    lua_settop(L, value - 1);
}

void HandleTable::Free(lua_State* L, uint32_t handle) {
    if (!IsLive(handle) || !lua_checkstack(L, 6))
        return;
    // Must come before the live flag is cleared, because Forget reads the value through Push,
    // which rejects dead handles.
    Forget(L, handle);
    live_[handle] = false;
    --liveCount_;
    free_.push_back(handle);
}

// Drops the value but keeps the handle reserved: it then reads as nil until Free returns it for
// reuse.
void HandleTable::Clear(lua_State* L, uint32_t handle) {
    if (IsLive(handle) && lua_checkstack(L, 6))
        Forget(L, handle);
}

} // namespace nvk
