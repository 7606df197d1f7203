#pragma once

#include "corlib/nvk.h"

#include <lua.hpp>

#include <optional>
#include <string>

namespace nvk {

// One host function call in progress. Entry points act on the state of the innermost one, so a host function
// called from a coroutine works on the coroutine's stack.
struct CallFrame {
    lua_State* L;
    CallFrame* prev;
    // The error to raise once the host function has returned. Empty on the common path, where an engaged
    // string would cost every call its construction and destruction.
    std::optional<std::string> error;
};

// Host functions reach Lua as C closures around one trampoline. The host function runs inside a C++ frame
// that no Lua error crosses; an error it asked for (or an exception it threw) is raised only after that frame
// is gone.
class HostCall {
public:
    // Pushes the closure for `function`.
    static void Push(lua_State* L, nvkLuaFunction function);
    static bool IsHostClosure(lua_State* L, int index);
    // The host function of the closure at `index`, or null when it is no host closure.
    static nvkLuaFunction FunctionOf(lua_State* L, int index);
    // Runs `function` on the current frame's stack as the trampoline would: a member reader called from the
    // index event needs no closure call of its own.
    static int Call(lua_State* L, nvkLuaFunction function);

private:
    static int Trampoline(lua_State* L);
    [[gnu::always_inline]] static inline int Invoke(lua_State* L, nvkLuaFunction function) noexcept;
    static int RaisePending(lua_State* L);
};

} // namespace nvk
