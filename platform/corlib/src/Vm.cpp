/*
 * Owns the Lua state from Open to Close and sends what scripts print, warn or raise to the log.
 * Open creates the state, then runs OpenLibraries under lua_pcall; ProtectedRun runs a prepared
 * function, with MessageHandler turning the error value into text. The static active_ lets
 * callbacks that get only a lua_State find the VM.
 */
#include "Vm.h"

#include "Framework.h"
#include "Log.h"
#include "MathKinds.h"
#include "ScriptLoader.h"

#include <exception>

namespace nvk {

Vm* Vm::active_ = nullptr;

std::unique_ptr<Vm> Vm::Open(Framework& framework) {
    auto vm = std::make_unique<Vm>(framework);
    lua_State* L = luaL_newstate();
    if (L == nullptr) {
        Log::Error("cannot create the Lua state");
        return nullptr;
    }
    vm->main_ = L;
    // Set before the libraries open, because OpenLibraries reaches ids_ and handles_ through it.
    active_ = vm.get();
    lua_setwarnf(L, &Vm::Warn, vm.get());
    lua_pushcfunction(L, &Vm::OpenLibraries);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
        vm->ReportError(L, "cannot open the Lua libraries");
        vm->Close();
        return nullptr;
    }
    return vm;
}

Vm::~Vm() {
    Close();
}

void Vm::Close() noexcept {
    if (main_ == nullptr)
        return;
    // Finalizers run inside lua_close, so main_ and active_ are cleared only afterwards.
    lua_close(main_);
    main_ = nullptr;
    frame = nullptr;
    if (active_ == this)
        active_ = nullptr;
}

// Runs protected, so an allocation failure while building the state is an ordinary error.
int Vm::OpenLibraries(lua_State* L) {
    luaL_openlibs(L);
    // Comes after luaL_openlibs, which sets its own print; InstallSearcher likewise needs the
    // package table.
    lua_pushcfunction(L, &Vm::Print);
    lua_setglobal(L, "print");
    lua_warning(L, "@on", 0);
    MathKinds::Install(L);
    ScriptLoader::InstallSearcher(L);
    active_->ids_.Install(L);
    active_->handles_.Install(L);
    return 0;
}

int Vm::Print(lua_State* L) {
    int count = lua_gettop(L);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            luaL_addchar(&buffer, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    Log::Write(NVK_LOG_INFO, lua_tostring(L, -1));
    return 0;
}

void Vm::Warn(void* data, const char* message, int tocont) {
    auto* vm = static_cast<Vm*>(data);
    try {
        // A single-piece message starting with "@" is a control message such as "@on" and is not
        // logged. Pieces sent with tocont set gather in warning_ until the last one.
        if (vm->warning_.empty() && !tocont && message[0] == '@')
            return;
        vm->warning_ += message;
        if (!tocont) {
            Log::Warning(vm->warning_);
            vm->warning_.clear();
        }
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

int Vm::MessageHandler(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (message == nullptr) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    // The handler runs before the stack unwinds, so the traceback still sees the failed calls;
    // level 1 leaves out the handler itself.
    if (active_ != nullptr && active_->framework_.StackTrace())
        luaL_traceback(L, L, message, 1);
    return 1;
}

void Vm::PushMessageHandler(lua_State* L) {
    lua_pushcfunction(L, &Vm::MessageHandler);
}

bool Vm::IsMessageHandler(lua_State* L, int index) {
    return lua_tocfunction(L, index) == &Vm::MessageHandler;
}

bool Vm::ProtectedRun(lua_State* L, int handlerIndex, int nargs, int nresults) noexcept {
    // An error can cut nested host calls short, so frame is put back on both outcomes.
    // handlerIndex must be a positive index: with the handler at 3 and its function at 4, success
    // leaves the results from 3 up and failure leaves 2 values.
    CallFrame* saved = frame;
    int status = lua_pcall(L, nargs, nresults, handlerIndex);
    frame = saved;
    if (status != LUA_OK) {
        ReportError(L, nullptr);
        lua_settop(L, handlerIndex - 1);
        return false;
    }
    lua_remove(L, handlerIndex);
    return true;
}

void Vm::ReportError(lua_State* L, const char* what) noexcept {
    const char* message = lua_tostring(L, -1);
    try {
        std::string text = what != nullptr ? std::string(what) + ": " : std::string();
        text += message != nullptr ? message : "(error object is not a string)";
        Log::Error(text);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
    // Popped last, because message points into the Lua string.
    lua_pop(L, 1);
}

} // namespace nvk
