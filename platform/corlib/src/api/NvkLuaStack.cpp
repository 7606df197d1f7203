// Raw stack and table access, and queries of values on the stack.
#include "Api.h"
#include "Values.h"

#include <algorithm>
#include <cmath>

using namespace nvk;
using namespace nvk::api;

namespace {

// 1 << 20 is 1048576, so a hint of 5000000 is cut to that. The table can still grow past it, as
// the hint only sizes the first allocation.
constexpr int32_t MAX_TABLE_HINT = 1 << 20;

// A table at `index` with `operands` values above it (the key, or key and value), all in the current frame.
bool TableWithOperands(lua_State* L, int32_t index, int operands) noexcept {
    if (!ValidIndex(L, index) || lua_type(L, index) != LUA_TTABLE)
        return false;
    // With a top of 5 and 2 operands the table must be at slot 3 or below. This keeps the table
    // from being taken as its own key or value.
    return lua_absindex(L, index) <= lua_gettop(L) - operands;
}

// Runs in a frame of its own, with the table at slot 1 and the key at slot 2. lua_next pops the
// key and pushes the next key and value, or nothing at the end, which gives 2 or 0 results.
int NextEntry(lua_State* L) {
    if (lua_next(L, 1) != 0)
        return 2;
    return 0;
}

// An invalid index answers 0 to each test, so an empty slot is not nil for nvkLua_IsNil;
// nvkLua_GetType reports it as LUA_TNONE.
template <class Test> int32_t Is(int32_t index, Test&& test) noexcept {
    lua_State* L = Current();
    return L != nullptr && ValidIndex(L, index) ? Bool(test(L, index)) : 0;
}

const char* ClassName(int32_t classId) noexcept {
    return Guard<const char*>(nullptr, [&]() -> const char* {
        Vm* vm = Framework::OpenVm();
        const char* name = vm != nullptr ? vm->Classes().NameOf(classId) : nullptr;
        return name != nullptr ? vm->Owner().Keep(name) : nullptr;
    });
}

} // namespace

extern "C" {

NVK_EXPORT int32_t nvkLua_GetTop(void) {
    lua_State* L = Current();
    return L != nullptr ? lua_gettop(L) : 0;
}

NVK_EXPORT void nvkLua_SetTop(int32_t index) {
    lua_State* L = Current();
    if (L == nullptr)
        return;
    int top = lua_gettop(L);
    // Raising the top fills the new slots with nil and needs room for them, while lowering it
    // needs none.
    if (index >= 0 && (index <= top || Room(L, index - top)))
        lua_settop(L, index);
    else if (index < 0 && index >= -(top + 1))
        lua_settop(L, index);
}

NVK_EXPORT void nvkLua_Pop(int32_t count) {
    lua_State* L = Current();
    // A count larger than the stack is ignored as a whole, not cut to what is there.
    if (L != nullptr && count >= 0 && count <= lua_gettop(L))
        lua_pop(L, count);
}

NVK_EXPORT const void* nvkLua_GetPointer(int32_t index) {
    lua_State* L = Current();
    return L != nullptr && ValidIndex(L, index) ? lua_topointer(L, index) : nullptr;
}

// Push nil as the key to start. While entries remain, the key is replaced by the next key and its
// value and the result is 1; at the end the key is removed and the result is 0. Pop the value and
// keep the key before the next call.
NVK_EXPORT int32_t nvkLua_Next(int32_t index) {
    lua_State* L = Current();
    if (L == nullptr || !TableWithOperands(L, index, 1) || !Room(L, 4))
        return 0;
    int table = lua_absindex(L, index);
    int key = lua_gettop(L);
    // lua_next raises on a key that is not in the table, so it runs protected.
    lua_pushcfunction(L, &NextEntry);
    // The table and the key are copied for the call, so the original key keeps its slot until the
    // outcome is known.
    lua_pushvalue(L, table);
    lua_pushvalue(L, key);
    if (lua_pcall(L, 2, LUA_MULTRET, 0) != LUA_OK) {
        // Drops the error message and the key, leaving the stack as it is at the end of a
        // traversal. The caller sees the same 0 in both cases.
        lua_settop(L, key - 1);
        return 0;
    }
    // With the key at slot 5 the results land in 6 and 7, so a top of 7 means another entry.
    // Removing slot 5 moves the pair down to 5 and 6.
    bool more = lua_gettop(L) == key + 2;
    lua_remove(L, key);
    return Bool(more);
}

NVK_EXPORT void nvkLua_RawGet(int32_t index) {
    lua_State* L = Current();
    if (L != nullptr && TableWithOperands(L, index, 1))
        lua_rawget(L, index);
}

NVK_EXPORT void nvkLua_RawSet(int32_t index) {
    lua_State* L = Current();
    if (L == nullptr || !TableWithOperands(L, index, 2))
        return;
    int table = lua_absindex(L, index);
    // lua_rawset raises on a nil or NaN key, and no protected call surrounds it here. The pair is
    // popped instead, so the stack ends at the same depth as after a store.
    bool badKey = lua_isnil(L, -2) || (lua_type(L, -2) == LUA_TNUMBER && std::isnan(lua_tonumber(L, -2)));
    if (badKey)
        lua_pop(L, 2);
    else
        lua_rawset(L, table);
}

NVK_EXPORT void nvkLua_RawGetI(int32_t index, int64_t key) {
    lua_State* L = Current();
    // The key is an argument and not a stack value, so the table itself may be on top.
    if (L != nullptr && TableWithOperands(L, index, 0) && Room(L, 1))
        lua_rawgeti(L, index, key);
}

NVK_EXPORT void nvkLua_RawSetI(int32_t index, int64_t key) {
    lua_State* L = Current();
    if (L != nullptr && TableWithOperands(L, index, 1))
        lua_rawseti(L, lua_absindex(L, index), key);
}

NVK_EXPORT void nvkLua_Remove(int32_t index) {
    lua_State* L = Current();
    if (L != nullptr && ValidIndex(L, index))
        lua_remove(L, index);
}

// Pops the top value and stores it in the table under a new integer key. A nil value is not stored
// and gives LUA_REFNIL (-1), while a refused call gives LUA_NOREF (-2) and pops nothing.
NVK_EXPORT int32_t nvkLua_GetRef(int32_t index) {
    lua_State* L = Current();
    if (L == nullptr || !TableWithOperands(L, index, 1))
        return LUA_NOREF;
    return luaL_ref(L, lua_absindex(L, index));
}

NVK_EXPORT void nvkLua_ReleaseRef(int32_t table, int32_t ref) {
    lua_State* L = Current();
    // LUA_REFNIL and LUA_NOREF are negative and hold no slot, so releasing them does nothing.
    if (L != nullptr && ref >= 0 && TableWithOperands(L, table, 0) && Room(L, 2))
        luaL_unref(L, lua_absindex(L, table), ref);
}

// The sizes are hints; past MAX_TABLE_HINT they are cut, since Lua raises on a size it cannot make.
NVK_EXPORT void nvkLua_CreateTable(int32_t narr, int32_t nrec) {
    lua_State* L = Current();
    // A negative size is not treated as zero: no table is pushed at all.
    if (L != nullptr && narr >= 0 && nrec >= 0 && Room(L, 1))
        lua_createtable(L, std::min(narr, MAX_TABLE_HINT), std::min(nrec, MAX_TABLE_HINT));
}

NVK_EXPORT void nvkLua_PushStackValue(int32_t index) {
    lua_State* L = Current();
    if (L != nullptr && ValidIndex(L, index) && Room(L, 1))
        lua_pushvalue(L, index);
}

NVK_EXPORT int32_t nvkLua_GetType(int32_t index) {
    lua_State* L = Current();
    return L != nullptr && ValidIndex(L, index) ? lua_type(L, index) : LUA_TNONE;
}

NVK_EXPORT int32_t nvkLua_GetClassId(int32_t index) {
    lua_State* L = Current();
    return L != nullptr && ValidIndex(L, index) ? Values::ClassIdOf(L, index) : NVK_CLASS_NONE;
}

NVK_EXPORT const char* nvkLua_GetClassName(int32_t index) {
    lua_State* L = Current();
    if (L == nullptr || !ValidIndex(L, index))
        return nullptr;
    return ClassName(Values::ClassIdOf(L, index));
}

NVK_EXPORT const char* nvkLua_ClassIdToName(int32_t classId) {
    return ClassName(classId);
}

NVK_EXPORT int32_t nvkLua_ClassNameToId(const char* className) {
    Vm* vm = Framework::OpenVm();
    return vm != nullptr && className != nullptr ? vm->Classes().IdOf(className) : NVK_CLASS_NONE;
}

NVK_EXPORT int32_t nvkLua_IsNil(int32_t index) {
    return Is(index, [](lua_State* L, int i) { return lua_isnil(L, i); });
}

NVK_EXPORT int32_t nvkLua_IsBool(int32_t index) {
    return Is(index, [](lua_State* L, int i) { return lua_isboolean(L, i); });
}

NVK_EXPORT int32_t nvkLua_IsNumber(int32_t index) {
    // Tests the type itself, since lua_isnumber would also accept a string such as "10".
    return Is(index, [](lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; });
}

NVK_EXPORT int32_t nvkLua_IsInteger(int32_t index) {
    // Looks at the subtype, not the value: 3 passes and 3.0 does not.
    return Is(index, [](lua_State* L, int i) { return lua_isinteger(L, i) != 0; });
}

NVK_EXPORT int32_t nvkLua_IsString(int32_t index) {
    // Numbers do not count here, although lua_isstring would accept them as convertible.
    return Is(index, [](lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; });
}

NVK_EXPORT int32_t nvkLua_IsLightUserData(int32_t index) {
    return Is(index, [](lua_State* L, int i) { return lua_islightuserdata(L, i); });
}

NVK_EXPORT int32_t nvkLua_IsFunction(int32_t index) {
    return Is(index, [](lua_State* L, int i) { return lua_isfunction(L, i); });
}

NVK_EXPORT int32_t nvkLua_IsTable(int32_t index) {
    return Is(index, [](lua_State* L, int i) { return lua_istable(L, i); });
}

NVK_EXPORT int32_t nvkLua_IsThread(int32_t index) {
    return Is(index, [](lua_State* L, int i) { return lua_isthread(L, i); });
}

} // extern "C"
