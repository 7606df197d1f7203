#pragma once

#include "Framework.h"
#include "Log.h"
#include "Vm.h"
#include "corlib/nvk.h"

#include <lua.hpp>

#include <exception>

// Shared by the files that define the entry points. Every entry point answers its failure value when the
// framework or VM is not there, checks its arguments, and lets no C++ exception out.
namespace nvk::api {

// Runs `body` and turns an escaping exception into `failure`.
template <class R, class F> R Guard(R failure, F&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        Log::Write(NVK_LOG_ERROR, e.what());
    } catch (...) {
        Log::Write(NVK_LOG_ERROR, "corlib: unknown exception");
    }
    return failure;
}

template <class F> void GuardVoid(F&& body) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        Log::Write(NVK_LOG_ERROR, e.what());
    } catch (...) {
        Log::Write(NVK_LOG_ERROR, "corlib: unknown exception");
    }
}

// The state the entry points act on, or null when no VM is open.
inline lua_State* Current() noexcept {
    Vm* vm = Framework::OpenVm();
    return vm != nullptr ? vm->Current() : nullptr;
}

// A stack slot of the current call frame; pseudo-indices are not accepted.
inline bool ValidIndex(lua_State* L, int32_t index) noexcept {
    int top = lua_gettop(L);
    return index > 0 ? index <= top : index < 0 && index >= -top;
}

inline bool Room(lua_State* L, int slots) noexcept {
    return lua_checkstack(L, slots) != 0;
}

inline int32_t Bool(bool value) noexcept {
    return value ? 1 : 0;
}

} // namespace nvk::api
