// Chunks, calls and their stack marks, VM settings, compiled chunks and the root tables.
#include "Api.h"
#include "ScriptLoader.h"

using namespace nvk;
using namespace nvk::api;

namespace {

// A mark is simply the stack depth. Without a current state it is 0.
int32_t Mark() noexcept {
    lua_State* L = Current();
    return L != nullptr ? lua_gettop(L) : 0;
}

void ReturnTo(int32_t mark) noexcept {
    lua_State* L = Current();
    // A mark may lower the stack but not raise it: with a top of 7, mark 3 drops four values,
    // while mark 9 is ignored instead of padding the stack with nils.
    if (L != nullptr && mark >= 0 && mark <= lua_gettop(L))
        lua_settop(L, mark);
}

// Runs the chunk that `load` pushes; the handler is removed afterwards, so only the results lie above the
// mark.
template <class Load> int32_t Run(Load&& load) noexcept {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr)
        return 0;
    lua_State* L = vm->Current();
    if (!Room(L, 3))
        return 0;
    // With a base of 4 the handler goes to slot 5 and the chunk to slot 6. Once the handler is
    // removed, the results start at slot 5.
    int base = lua_gettop(L);
    vm->PushMessageHandler(L);
    // The error is reported before the stack is cut, while whatever `load` left there can still be
    // read. lua_settop then removes that and the handler together.
    if (!load(L)) {
        vm->ReportError(L, nullptr);
        lua_settop(L, base);
        return 0;
    }
    // LUA_MULTRET keeps all the values the chunk returns. They stay on the stack for the host to
    // read until it hands its mark to nvkLua_EndExecute.
    return Bool(vm->ProtectedRun(L, base + 1, 0, LUA_MULTRET));
}

// Nothing is run here, so no message handler is pushed: the loaded function itself becomes the
// handle.
template <class Load> uint32_t Compile(Load&& load) noexcept {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr)
        return NVK_NO_HANDLE;
    lua_State* L = vm->Current();
    if (!Room(L, 3))
        return NVK_NO_HANDLE;
    if (!load(L)) {
        vm->ReportError(L, nullptr);
        return NVK_NO_HANDLE;
    }
    return Guard<uint32_t>(NVK_NO_HANDLE, [&] { return vm->Handles().Acquire(L); });
}

// Each successful call acquires a handle that the host has to free. The table behind it is the
// live one, not a copy.
template <class PushRoot> uint32_t RootTable(PushRoot&& push) noexcept {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr)
        return NVK_NO_HANDLE;
    lua_State* L = vm->Current();
    if (!Room(L, 2))
        return NVK_NO_HANDLE;
    push(L);
    return Guard<uint32_t>(NVK_NO_HANDLE, [&] { return vm->Handles().Acquire(L); });
}

} // namespace

extern "C" {

// Call this before nvkLua_Execute and give the result to nvkLua_EndExecute. Nested marks are
// returned innermost first, since going back to an outer mark also drops what was pushed after the
// inner one.
NVK_EXPORT int32_t nvkLua_BeginExecute(void) {
    return Mark();
}

NVK_EXPORT int32_t nvkLua_Execute(const char* path) {
    if (path == nullptr)
        return 0;
    return Run([&](lua_State* L) { return ScriptLoader::LoadFile(L, path); });
}

NVK_EXPORT int32_t nvkLua_ExecuteText(const char* buffer, const char* chunkName) {
    if (buffer == nullptr)
        return 0;
    return Run([&](lua_State* L) {
        // Without a name the text itself names the chunk, as luaL_loadstring does. No length is
        // passed, so the buffer must be zero-terminated.
        return ScriptLoader::LoadText(L, buffer, chunkName != nullptr ? chunkName : buffer);
    });
}

NVK_EXPORT void nvkLua_EndExecute(int32_t mark) {
    ReturnTo(mark);
}

// Lays out the call that nvkLua_ProtectedCall expects: the handler at mark + 1 and the function at
// mark + 2, after which the host pushes the arguments.
NVK_EXPORT int32_t nvkLua_BeginCall(uint32_t function) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr)
        return 0;
    lua_State* L = vm->Current();
    int32_t mark = lua_gettop(L);
    if (!Room(L, 3))
        return mark;
    vm->PushMessageHandler(L);
    // A handle that cannot be pushed is replaced by nil, so the slots still line up and the
    // failure shows up as a call error in nvkLua_ProtectedCall.
    if (!Guard<bool>(false, [&] { return vm->Handles().Push(L, function); }))
        lua_pushnil(L);
    return mark;
}

NVK_EXPORT int32_t nvkLua_BeginCallFromStack(int32_t index) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr)
        return 0;
    lua_State* L = vm->Current();
    int32_t mark = lua_gettop(L);
    if (!Room(L, 3))
        return mark;
    bool valid = ValidIndex(L, index);
    // A relative index must be resolved before the handler is pushed; afterwards -1 would mean the
    // handler.
    int slot = valid ? lua_absindex(L, index) : 0;
    vm->PushMessageHandler(L);
    if (valid)
        lua_pushvalue(L, slot);
    else
        lua_pushnil(L);
    return mark;
}

NVK_EXPORT int32_t nvkLua_ProtectedCall(int32_t nargs, int32_t nresults) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr || nargs < 0 || nresults < LUA_MULTRET)
        return 0;
    lua_State* L = vm->Current();
    // Counts down past the arguments and the function: with a top of 8 and 2 arguments, the
    // function is at 6 and the handler at 5. A wrong `nargs` makes this slot miss the handler, and
    // the check below refuses the call.
    int handler = lua_gettop(L) - nargs - 1;
    // The results need room above the handler, or Lua would write them past the stack.
    if (handler < 1 || !Vm::IsMessageHandler(L, handler) || (nresults > 0 && !Room(L, nresults)))
        return 0;
    if (vm->ProtectedRun(L, handler, nargs, nresults))
        return 1;
    // A caller that reads its results after a failure reads nils, never what lay below the call.
    if (nresults > 0 && Room(L, nresults))
        for (int32_t i = 0; i < nresults; ++i)
            lua_pushnil(L);
    return 0;
}

NVK_EXPORT void nvkLua_EndCall(int32_t mark) {
    ReturnTo(mark);
}

NVK_EXPORT void nvkLua_SetRootPath(const char* path) {
    GuardVoid([&] {
        Framework* framework = Framework::Instance();
        if (Framework::OpenVm() == nullptr || path == nullptr)
            return;
        std::string root(path);
        // Trailing slashes go, so "scripts//" becomes "scripts", but the last character is kept,
        // so "/" stays the root.
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        framework->SetRootPath(std::move(root));
    });
}

NVK_EXPORT const char* nvkLua_GetRootPath(void) {
    return Guard<const char*>(nullptr, [] {
        Framework* framework = Framework::Instance();
        return Framework::OpenVm() != nullptr ? framework->Keep(framework->RootPath()) : nullptr;
    });
}

NVK_EXPORT void nvkLua_EnableStackTrace(int32_t enabled) {
    if (Framework::OpenVm() != nullptr)
        Framework::Instance()->SetStackTrace(enabled != 0);
}

NVK_EXPORT void nvkLua_RaiseException(const char* message) {
    GuardVoid([&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr)
            return;
        const char* text = message != nullptr ? message : "";
        // Without a frame there is no script call that could receive the error, so it is logged
        // instead.
        if (vm->frame == nullptr) {
            Log::Error(std::string("error raised outside any script call: ") + text);
            return;
        }
        // The error is stored in the frame, not thrown, so the calling host function carries on
        // and must return by itself. A second call in the same frame replaces the message.
        vm->frame->error = text;
    });
}

NVK_EXPORT void nvkLua_CloseVM(void) {
    if (Framework* framework = Framework::Instance())
        framework->CloseVm();
}

// Loads without running. The handle can be passed to nvkLua_BeginCall as often as needed.
NVK_EXPORT uint32_t nvkLua_Compile(const char* path) {
    if (path == nullptr)
        return NVK_NO_HANDLE;
    return Compile([&](lua_State* L) { return ScriptLoader::LoadFile(L, path); });
}

NVK_EXPORT uint32_t nvkLua_CompileText(const char* buffer, const char* chunkName) {
    if (buffer == nullptr)
        return NVK_NO_HANDLE;
    return Compile([&](lua_State* L) {
        return ScriptLoader::LoadText(L, buffer, chunkName != nullptr ? chunkName : buffer);
    });
}

NVK_EXPORT uint32_t nvkLua_GetGlobalTable(void) {
    return RootTable([](lua_State* L) { lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS); });
}

NVK_EXPORT uint32_t nvkLua_GetRegistryTable(void) {
    // The registry lives at a pseudo-index, not in a stack slot; the push makes an ordinary value
    // that Acquire can take.
    return RootTable([](lua_State* L) { lua_pushvalue(L, LUA_REGISTRYINDEX); });
}

} // extern "C"
