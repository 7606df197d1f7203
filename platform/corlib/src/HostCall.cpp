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

// Holds no C++ object: lua_error may unwind it. It runs the frame itself rather than through Call, which
// as an exported function of a shared library is not inlined here.
int HostCall::Trampoline(lua_State* L) {
    int results = Invoke(L, reinterpret_cast<nvkLuaFunction>(lua_touserdata(L, lua_upvalueindex(1))));
    if (results >= 0)
        return results;
    return RaisePending(L);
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
    CallFrame frame{L, vm->frame, std::nullopt};
    vm->frame = &frame;
    int results = 0;
    try {
        results = function(L);
    } catch (const std::exception& e) {
        frame.error = e.what();
    } catch (...) {
        frame.error = "host function threw a non-standard exception";
    }
    vm->frame = frame.prev;
    if (frame.error.has_value()) {
        vm->pendingError = std::move(*frame.error);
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
