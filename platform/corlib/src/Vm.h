#pragma once

#include "ClassRegistry.h"
#include "HandleTable.h"
#include "HostCall.h"
#include "UserDataIds.h"

#include <lua.hpp>

#include <memory>
#include <string>

namespace nvk {

class Framework;

// The one Lua state of the process and what lives beside it.
class Vm {
public:
    static std::unique_ptr<Vm> Open(Framework& framework);
    // The VM that host functions run in; set from Open to the end of Close.
    static Vm* Active() noexcept { return active_; }

    explicit Vm(Framework& framework) : framework_(framework) {}
    ~Vm();
    Vm(const Vm&) = delete;
    Vm& operator=(const Vm&) = delete;

    void Close() noexcept;

    // The state whose stack the entry points act on: the innermost host call's, else the main state.
    lua_State* Current() const noexcept { return frame != nullptr ? frame->L : main_; }
    lua_State* Main() const noexcept { return main_; }
    bool InHostCall() const noexcept { return frame != nullptr; }
    Framework& Owner() noexcept { return framework_; }

    ClassRegistry& Classes() noexcept { return classes_; }
    UserDataIds& Ids() noexcept { return ids_; }
    const UserDataIds& Ids() const noexcept { return ids_; }
    HandleTable& Handles() noexcept { return handles_; }

    // Pushes the message handler that every protected run of a chunk or call puts below its function.
    void PushMessageHandler(lua_State* L);
    static bool IsMessageHandler(lua_State* L, int index);

    // Runs the function above the handler at `handlerIndex` with `nargs` arguments. On success the handler is
    // removed, so the results lie where it stood; on failure the error is logged and the stack cut back to
    // below the handler.
    bool ProtectedRun(lua_State* L, int handlerIndex, int nargs, int nresults) noexcept;
    // Logs the error on top of the stack and pops it.
    void ReportError(lua_State* L, const char* what) noexcept;

    CallFrame* frame = nullptr;
    std::string pendingError;

private:
    static int MessageHandler(lua_State* L);
    static int OpenLibraries(lua_State* L);
    static int Print(lua_State* L);
    static void Warn(void* data, const char* message, int tocont);

    static Vm* active_;

    Framework& framework_;
    lua_State* main_ = nullptr;
    std::string warning_;
    ClassRegistry classes_;
    UserDataIds ids_;
    HandleTable handles_;
};

} // namespace nvk
