#include "HostCall.h"

#include "Vm.h"

#include <exception>

namespace nvk {

void HostCall::Push(lua_State* L, nvkLuaFunction function) {
    lua_pushlightuserdata(L, reinterpret_cast<void*>(function));
    lua_pushcclosure(L, &HostCall::Trampoline, 1);
}

bool HostCall::IsHostClosure(lua_State* L, int index) {
    return lua_tocfunction(L, index) == &HostCall::Trampoline;
}

nvkLuaFunction HostCall::FunctionOf(lua_State* L, int index) {
    if (!IsHostClosure(L, index) || lua_getupvalue(L, index, 1) == nullptr)
        return nullptr;
    auto function = reinterpret_cast<nvkLuaFunction>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return function;
}

// Holds no C++ object: lua_error may unwind it.
int HostCall::Trampoline(lua_State* L) {
    return Call(L, reinterpret_cast<nvkLuaFunction>(lua_touserdata(L, lua_upvalueindex(1))));
}

// Holds no C++ object: lua_error may unwind it.
int HostCall::Call(lua_State* L, nvkLuaFunction function) {
    int results = Invoke(L, function);
    if (results >= 0)
        return results;
    return RaisePending(L);
}

int HostCall::Invoke(lua_State* L, nvkLuaFunction function) noexcept {
    Vm* vm = Vm::Active();
    CallFrame frame{L, vm->frame, false, {}};
    vm->frame = &frame;
    int results = 0;
    try {
        results = function(L);
    } catch (const std::exception& e) {
        frame.raised = true;
        frame.message = e.what();
    } catch (...) {
        frame.raised = true;
        frame.message = "host function threw a non-standard exception";
    }
    vm->frame = frame.prev;
    if (frame.raised) {
        vm->pendingError = std::move(frame.message);
        return -1;
    }
    // One result is always safe to take (at worst the closure itself); more need as many values pushed.
    if (results < 0 || (results > 1 && results > lua_gettop(L))) {
        vm->pendingError = "host function returned more results than it pushed";
        return -1;
    }
    return results;
}

int HostCall::RaisePending(lua_State* L) {
    Vm* vm = Vm::Active();
    lua_pushlstring(L, vm->pendingError.data(), vm->pendingError.size());
    return lua_error(L);
}

} // namespace nvk
