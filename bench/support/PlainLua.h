#pragma once

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdint>

// The plain-Lua side of a script-path benchmark: lua_CFunctions on a bare lua_State, no corlib. Vectors are
// full userdata of three floats under the "Vector3" metatable.
struct PlainVector3 {
    float x, y, z;
};

inline void PushPlainVector3(lua_State* L, float x, float y, float z) {
    *static_cast<PlainVector3*>(lua_newuserdatauv(L, sizeof(PlainVector3), 0)) = {x, y, z};
    luaL_setmetatable(L, "Vector3");
}

// Calls the function at registry reference `loop` once per iteration with the two values `pushArguments`
// pushes, and counts `itemsPerCall` items a call.
template <class PushArguments>
void RunPlainLoop(benchmark::State& state, lua_State* L, int loop, PushArguments pushArguments,
                  int64_t itemsPerCall) {
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        pushArguments();
        if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
            state.SkipWithError(lua_tostring(L, -1));
            break;
        }
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * itemsPerCall);
}
