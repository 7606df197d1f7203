// Registration of modules, classes and their members.
#include "Api.h"

using namespace nvk;
using namespace nvk::api;

namespace {

// Gives the registration calls one result rule: 1 when the registry accepts, 0 when it refuses or
// no VM is open.
template <class F> int32_t WithClasses(F&& body) noexcept {
    return Guard<int32_t>(0, [&]() -> int32_t {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr)
            return 0;
        return Bool(body(vm->Current(), vm->Classes()));
    });
}

// Closing a scope has no result, and without an open VM it does nothing. There is no Guard here,
// so an exception from `body` would end the process at the noexcept boundary.
template <class F> void EndScope(F&& body) noexcept {
    if (Vm* vm = Framework::OpenVm())
        body(vm->Classes());
}

// Pushes the constant with `push`, then stores it.
template <class Push> int32_t Constant(const char* name, Push&& push) noexcept {
    return WithClasses([&](lua_State* L, ClassRegistry& classes) {
        if (!Room(L, 1))
            return false;
        push(L);
        // Nothing is popped here afterwards; the pushed value is left to AddConstant.
        return classes.AddConstant(L, name);
    });
}

} // namespace

extern "C" {

// Members registered after this carry no module name of their own, so the order of Begin, Register
// and End calls decides where they belong.
NVK_EXPORT int32_t nvkLua_BeginModule(const char* moduleName) {
    return WithClasses(
        [&](lua_State* L, ClassRegistry& classes) { return classes.BeginModule(L, moduleName); });
}

NVK_EXPORT void nvkLua_EndModule(void) {
    EndScope([](ClassRegistry& classes) { classes.EndModule(); });
}

// Returns the id that nvkLua_BeginStaticMethod and nvkLua_BeginObjectMethod take. Failure is -1
// here, not 0 as in the other registration calls.
NVK_EXPORT int32_t nvkLua_RegisterClass(const char* className, const char* baseName) {
    return Guard<int32_t>(-1, [&] {
        Vm* vm = Framework::OpenVm();
        return vm != nullptr ? vm->Classes().Register(vm->Current(), className, baseName) : -1;
    });
}

NVK_EXPORT int32_t nvkLua_BeginStaticMethod(int32_t classId) {
    return WithClasses([&](lua_State*, ClassRegistry& classes) { return classes.BeginStatic(classId); });
}

NVK_EXPORT int32_t nvkLua_BeginStaticMethodByName(const char* className) {
    return WithClasses([&](lua_State*, ClassRegistry& classes) {
        // The null test must come first, as the name goes straight into the lookup. An unknown
        // name is not caught here: whatever id IdOf gives for it goes on to BeginStatic, which
        // decides.
        return className != nullptr && classes.BeginStatic(classes.IdOf(className));
    });
}

// Takes no class id: it closes what the registry has open, so it has to be paired with a static
// Begin call, not an object one.
NVK_EXPORT void nvkLua_EndStaticMethod(void) {
    EndScope([](ClassRegistry& classes) { classes.EndStatic(); });
}

NVK_EXPORT int32_t nvkLua_BeginObjectMethod(int32_t classId) {
    return WithClasses([&](lua_State*, ClassRegistry& classes) { return classes.BeginObject(classId); });
}

NVK_EXPORT int32_t nvkLua_BeginObjectMethodByName(const char* className) {
    return WithClasses([&](lua_State*, ClassRegistry& classes) {
        return className != nullptr && classes.BeginObject(classes.IdOf(className));
    });
}

NVK_EXPORT void nvkLua_EndObjectMethod(void) {
    EndScope([](ClassRegistry& classes) { classes.EndObject(); });
}

// No class or module is passed, so the function goes to the scope the registry currently has open.
NVK_EXPORT int32_t nvkLua_RegisterFunction(const char* name, nvkLuaFunction function) {
    return WithClasses(
        [&](lua_State* L, ClassRegistry& classes) { return classes.AddFunction(L, name, function); });
}

NVK_EXPORT int32_t nvkLua_RegisterVariable(const char* name, nvkLuaFunction varGet, nvkLuaFunction varSet) {
    return WithClasses(
        [&](lua_State* L, ClassRegistry& classes) { return classes.AddVariable(L, name, varGet, varSet); });
}

// Index operators have no name, since they belong to the open scope as a whole.
NVK_EXPORT int32_t nvkLua_RegisterIndexopr(nvkLuaFunction oprGet, nvkLuaFunction oprSet) {
    return WithClasses(
        [&](lua_State* L, ClassRegistry& classes) { return classes.AddIndexOperators(L, oprGet, oprSet); });
}

NVK_EXPORT int32_t nvkLua_RegisterConstantBool(const char* name, int32_t value) {
    // Any nonzero value registers as true, so 2 and 1 give the same constant.
    return Constant(name, [&](lua_State* L) { lua_pushboolean(L, value != 0); });
}

NVK_EXPORT int32_t nvkLua_RegisterConstantInteger(const char* name, int64_t value) {
    return Constant(name, [&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_RegisterConstantNumber(const char* name, double value) {
    return Constant(name, [&](lua_State* L) { lua_pushnumber(L, value); });
}

NVK_EXPORT int32_t nvkLua_RegisterConstantString(const char* name, const char* value) {
    // lua_pushstring turns null into nil, which would register a nil constant, so null is refused
    // before the push.
    if (value == nullptr)
        return 0;
    return Constant(name, [&](lua_State* L) { lua_pushstring(L, value); });
}

// Only the pointer value is stored. Lua neither frees nor tracks what it points to, so the host
// keeps that alive for as long as scripts may hand it back.
NVK_EXPORT int32_t nvkLua_RegisterConstantLightUserData(const char* name, void* value) {
    return Constant(name, [&](lua_State* L) { lua_pushlightuserdata(L, value); });
}

} // extern "C"
