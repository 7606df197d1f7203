#pragma once

#include "Corlib/Lua/LuaMarshal.h"
#include "Foundation/Diagnostics.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

namespace Core {

// The static facade through which the host reaches the Lua VM of corlib. It keeps no VM state: the VM
// lives in corlib and every operation acts on its current stack. The layers it is built from hold the
// operations by theme: LuaStack (chunks, calls, registration, plain kinds), LuaMath (the engine's math
// values), LuaMarshal (objects, structs and values of any kind).
class Lua : public LuaMarshal {
public:
    // False after Init, true from Close on.
    static bool IsClosed;

    // What the host registers with a fresh VM: its binding classes in their fixed order and the creators
    // of its callback types. The facade knows no binding; whoever starts the VM names them.
    using Registration = void (*)();

    // The host side of the VM: the userdata pool, the class-id table, the callback creators' table, then
    // the registration.
    static void Init(Registration registration);
    // Drops the host-side tables after Close. Every step runs; the first failure (a leak of pooled
    // objects) is raised once all have.
    static void Shutdown();
    static void Close();

    // Runs a script file at a virtual path, or source text under a chunk name, keeping no result. A
    // failure raises "failed execute file({0})" with the path, or "failed execute content({0})" with the
    // text itself; the stack is back at its mark either way.
    static void Execute(const std::string& path);
    static void ExecuteContent(const std::string& buffer, const std::string& chunkName);

    // Runs a file and converts its last results to the types of `results`, the first from the deepest.
    // Missing results read as none; the stack is restored on every path.
    template <class... R>
    requires(sizeof...(R) >= 1 && sizeof...(R) <= 8) static void Execute(const std::string& path,
                                                                         R&... results);
};

namespace Detail {

// Returns the stack to a chunk's mark on every path.
class ExecuteEnd {
public:
    explicit ExecuteEnd(int32_t mark) : mark_(mark) {}
    ExecuteEnd(const ExecuteEnd&) = delete;
    ExecuteEnd& operator=(const ExecuteEnd&) = delete;
    ~ExecuteEnd() { Lua::EndExecute(mark_); }

private:
    int32_t mark_;
};

} // namespace Detail

template <class... R>
requires(sizeof...(R) >= 1 && sizeof...(R) <= 8) void Lua::Execute(const std::string& path, R&... results) {
    constexpr int32_t n = static_cast<int32_t>(sizeof...(R));
    ((results = R{}), ...);
    int32_t mark = BeginExecute();
    {
        Detail::ExecuteEnd end(mark);
        if (ExecuteInternal(path)) {
            // Read from the first of the last n results, and never below the mark.
            int32_t top = GetTop();
            int32_t first = std::max(mark + 1, top - n + 1);
            int32_t k = 0;
            auto readOne = [&](auto& result) {
                int32_t index = first + k++;
                if (index <= top)
                    result = GetMixed<std::remove_reference_t<decltype(result)>>(index);
            };
            (readOne(results), ...);
            return;
        }
    }
    Orrin::Diagnostics::RaiseException("failed execute file({0})", path);
}

} // namespace Core
