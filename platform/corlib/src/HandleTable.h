#pragma once

#include <lua.hpp>

#include <cstdint>
#include <vector>

namespace nvk {

// Script values the host holds by uint32 handle: a slot table kept in the Lua registry. While a handle is
// live, the same value (other than nil and NaN) always gets it back, so one handle stands for one value.
class HandleTable {
public:
    void Install(lua_State* L);

    // The handle of the value on top of the stack, which is popped; NVK_NO_HANDLE when none can be made.
    uint32_t Acquire(lua_State* L);
    // Pushes the handle's value; false (nothing pushed) for a handle that is not live.
    bool Push(lua_State* L, uint32_t handle);
    // The value's LUA_T* type, or LUA_TNONE for a handle that is not live.
    int TypeOf(lua_State* L, uint32_t handle);
    void Free(lua_State* L, uint32_t handle);
    void Clear(lua_State* L, uint32_t handle);
    bool IsLive(uint32_t handle) const noexcept { return handle < live_.size() && live_[handle]; }
    size_t LiveCount() const noexcept { return liveCount_; }

private:
    // Pushes the intern table and key for the value at `index`; false (nothing pushed) when it is not
    // interned.
    bool PushInternKey(lua_State* L, int index);
    void Forget(lua_State* L, uint32_t handle);

    int slotsRef_ = LUA_NOREF;
    int valuesRef_ = LUA_NOREF; // value -> handle, integers by value
    int floatsRef_ = LUA_NOREF; // float bit pattern -> handle, so 1.0 and 1 keep their own handles
    std::vector<bool> live_;
    std::vector<uint32_t> free_;
    size_t liveCount_ = 0;
};

} // namespace nvk
