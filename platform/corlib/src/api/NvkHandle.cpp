// Handles of script values, and reads of script tables by path, key and index.
#include "Api.h"
#include "TablePath.h"

#include <vector>

using namespace nvk;
using namespace nvk::api;

namespace {

// Pushes the table entry that `locate` finds and returns its type; LUA_TNONE (nothing pushed) when the handle
// is not a table or `locate` refuses its arguments.
template <class Locate> int Entry(Vm& vm, lua_State* L, uint32_t table, Locate&& locate) {
    // Space is reserved before the first push, because the table and the locators' keys are pushed
    // without further checks. A stack that cannot grow gives the same LUA_TNONE as a handle that
    // is no table.
    if (!Room(L, 4) || vm.Handles().TypeOf(L, table) != LUA_TTABLE)
        return LUA_TNONE;
    // The table is now on top, and that is what a locator starts from. It must either replace the
    // table with the entry, or leave it there and return LUA_TNONE.
    vm.Handles().Push(L, table);
    int type = locate(L);
    // After a refusal the table is still on the stack and has to go, or the stack would grow by
    // one. An absent entry is no refusal: it comes back as LUA_TNIL with a nil in the table's
    // place.
    if (type == LUA_TNONE)
        lua_pop(L, 1);
    return type;
}

// LUA_TNIL (0) means the table was read and has no such entry; LUA_TNONE (-1) means no open VM, no
// table behind the handle, or refused arguments.
template <class Locate> int32_t EntryType(uint32_t table, Locate&& locate) noexcept {
    return Guard<int32_t>(LUA_TNONE, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr)
            return LUA_TNONE;
        lua_State* L = vm->Current();
        int type = Entry(*vm, L, table, locate);
        // Entry pushes nothing on LUA_TNONE, so popping then would take a value that belongs to
        // the caller.
        if (type != LUA_TNONE)
            lua_pop(L, 1);
        return type;
    });
}

// Reads the entry when it is of `kind`; `store` takes it from the top of the stack.
template <class Locate, class Store>
int32_t ReadEntry(uint32_t table, int kind, Locate&& locate, Store&& store) noexcept {
    return Guard<int32_t>(0, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr)
            return 0;
        lua_State* L = vm->Current();
        // The depth is taken before Entry runs, so one lua_settop undoes the push, whether the
        // entry was found, was of another type or was refused.
        int top = lua_gettop(L);
        int type = Entry(*vm, L, table, locate);
        // The type must match exactly and nothing is converted: the number 5 read as a string
        // fails. `store` does not run then, so the caller's output stays as it was.
        bool read = type == kind && store(*vm, L);
        lua_settop(L, top);
        return Bool(read);
    });
}

// The lambda keeps the bare pointer, so it has to run while the caller's string is alive. Parsing
// waits until the lambda runs because filling the vector can throw, and the callers run it under
// Guard.
auto ByPath(const char* path) {
    return [path](lua_State* L) {
        std::vector<TablePath::Key> keys;
        // Both refusals come before the table is touched, so Entry finds it on top and pops it.
        if (path == nullptr || !TablePath::Parse(path, keys))
            return LUA_TNONE;
        return TablePath::Walk(L, keys);
    };
}

// The key is one whole string and is never split. The lookup is raw, so entries that a script
// would reach through __index read as nil.
auto ByKey(const char* key) {
    return [key](lua_State* L) {
        if (key == nullptr)
            return LUA_TNONE;
        // The stack goes from [table] to [table, key], lua_rawget turns the key into the value,
        // and removing slot -2 leaves [value].
        lua_pushstring(L, key);
        int type = lua_rawget(L, -2);
        lua_remove(L, -2);
        return type;
    };
}

// The index is the Lua key as given, so the first element of an array is 1. Zero and negative
// numbers are legal keys too, which is why this locator never refuses.
auto ByIndex(int32_t index) {
    return [index](lua_State* L) {
        int type = lua_rawgeti(L, -1, index);
        lua_remove(L, -2);
        return type;
    };
}

auto StoreBool(int32_t* value) {
    return [value](Vm&, lua_State* L) {
        if (value == nullptr)
            return false;
        *value = lua_toboolean(L, -1);
        return true;
    };
}

// Integer entries pass the LUA_TNUMBER test as well and are converted to double, so large ones can
// round: 9007199254740993 arrives as 9007199254740992.
auto StoreNumber(double* value) {
    return [value](Vm&, lua_State* L) {
        if (value == nullptr)
            return false;
        *value = lua_tonumber(L, -1);
        return true;
    };
}

auto StoreString(const char** value) {
    return [value](Vm& vm, lua_State* L) {
        if (value == nullptr)
            return false;
        size_t size = 0;
        // This pointer belongs to Lua and is good while the string is held there, but ReadEntry
        // drops the string from the stack. The caller therefore gets the pointer that Keep
        // returns.
        const char* text = lua_tolstring(L, -1, &size);
        *value = vm.Owner().Keep(std::string_view(text, size));
        return true;
    };
}

auto StoreHandle(uint32_t* handle) {
    return [handle](Vm& vm, lua_State* L) {
        if (handle == nullptr)
            return false;
        // Acquire takes the value off the stack, so the nil below fills its slot and the stack is
        // as deep after this store as after the others.
        uint32_t made = vm.Handles().Acquire(L);
        lua_pushnil(L);
        // The output is written after this test, so a failed Acquire leaves the caller's old
        // handle value in place.
        if (made == NVK_NO_HANDLE)
            return false;
        *handle = made;
        return true;
    };
}

} // namespace

extern "C" {

// Accepted after the VM has closed too: the host releases its remaining handles then.
NVK_EXPORT void nvkNativeObject_Free(uint32_t handle) {
    GuardVoid([&] {
        if (Vm* vm = Framework::OpenVm())
            vm->Handles().Free(vm->Current(), handle);
    });
}

NVK_EXPORT int32_t nvkLuaValue_GetType(uint32_t handle) {
    return Guard<int32_t>(LUA_TNONE, [&] {
        Vm* vm = Framework::OpenVm();
        return vm != nullptr ? vm->Handles().TypeOf(vm->Current(), handle) : LUA_TNONE;
    });
}

// Compares without __eq: two tables are equal when they are the same object, whatever they
// contain. A handle that is not live equals nothing, itself included.
NVK_EXPORT int32_t nvkLuaValue_Equals(uint32_t handle, uint32_t other) {
    return Guard<int32_t>(0, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr)
            return 0;
        lua_State* L = vm->Current();
        // Both handles are checked before the first push, so the two pushes match the lua_pop of
        // two below.
        if (!vm->Handles().IsLive(handle) || !vm->Handles().IsLive(other) || !Room(L, 2))
            return 0;
        vm->Handles().Push(L, handle);
        vm->Handles().Push(L, other);
        int32_t equal = Bool(lua_rawequal(L, -1, -2) != 0);
        lua_pop(L, 2);
        return equal;
    });
}

NVK_EXPORT void nvkLuaValue_Clear(uint32_t handle) {
    GuardVoid([&] {
        if (Vm* vm = Framework::OpenVm())
            vm->Handles().Clear(vm->Current(), handle);
    });
}

// The three type queries share EntryType and differ in the locator: Find takes a path, Lookup a
// single key, and Get an integer index. The readers below follow the same naming.
NVK_EXPORT int32_t nvkLuaTable_FindType(uint32_t table, const char* path) {
    return EntryType(table, ByPath(path));
}

NVK_EXPORT int32_t nvkLuaTable_LookupType(uint32_t table, const char* key) {
    return EntryType(table, ByKey(key));
}

NVK_EXPORT int32_t nvkLuaTable_GetType(uint32_t table, int32_t index) {
    return EntryType(table, ByIndex(index));
}

// Returns 1 when `value` was written and 0 otherwise; the 0 does not tell an absent entry from one
// of another type. nvkLuaTable_FindType does.
NVK_EXPORT int32_t nvkLuaTable_FindBool(uint32_t table, const char* path, int32_t* value) {
    return ReadEntry(table, LUA_TBOOLEAN, ByPath(path), StoreBool(value));
}

NVK_EXPORT int32_t nvkLuaTable_FindNumber(uint32_t table, const char* path, double* value) {
    return ReadEntry(table, LUA_TNUMBER, ByPath(path), StoreNumber(value));
}

// The caller gets no length, so text with an embedded zero appears to end there. nvkLua_GetString
// on a stack value reports the length.
NVK_EXPORT int32_t nvkLuaTable_FindString(uint32_t table, const char* path, const char** value) {
    return ReadEntry(table, LUA_TSTRING, ByPath(path), StoreString(value));
}

// Success gives the host a newly acquired handle, to be released with nvkNativeObject_Free.
NVK_EXPORT int32_t nvkLuaTable_FindTable(uint32_t table, const char* path, uint32_t* handle) {
    return ReadEntry(table, LUA_TTABLE, ByPath(path), StoreHandle(handle));
}

NVK_EXPORT int32_t nvkLuaTable_FindFunction(uint32_t table, const char* path, uint32_t* handle) {
    return ReadEntry(table, LUA_TFUNCTION, ByPath(path), StoreHandle(handle));
}

NVK_EXPORT int32_t nvkLuaTable_LookupBool(uint32_t table, const char* key, int32_t* value) {
    return ReadEntry(table, LUA_TBOOLEAN, ByKey(key), StoreBool(value));
}

NVK_EXPORT int32_t nvkLuaTable_LookupNumber(uint32_t table, const char* key, double* value) {
    return ReadEntry(table, LUA_TNUMBER, ByKey(key), StoreNumber(value));
}

NVK_EXPORT int32_t nvkLuaTable_LookupString(uint32_t table, const char* key, const char** value) {
    return ReadEntry(table, LUA_TSTRING, ByKey(key), StoreString(value));
}

NVK_EXPORT int32_t nvkLuaTable_LookupTable(uint32_t table, const char* key, uint32_t* handle) {
    return ReadEntry(table, LUA_TTABLE, ByKey(key), StoreHandle(handle));
}

NVK_EXPORT int32_t nvkLuaTable_LookupFunction(uint32_t table, const char* key, uint32_t* handle) {
    return ReadEntry(table, LUA_TFUNCTION, ByKey(key), StoreHandle(handle));
}

NVK_EXPORT int32_t nvkLuaTable_GetBool(uint32_t table, int32_t index, int32_t* value) {
    return ReadEntry(table, LUA_TBOOLEAN, ByIndex(index), StoreBool(value));
}

NVK_EXPORT int32_t nvkLuaTable_GetNumber(uint32_t table, int32_t index, double* value) {
    return ReadEntry(table, LUA_TNUMBER, ByIndex(index), StoreNumber(value));
}

NVK_EXPORT int32_t nvkLuaTable_GetString(uint32_t table, int32_t index, const char** value) {
    return ReadEntry(table, LUA_TSTRING, ByIndex(index), StoreString(value));
}

NVK_EXPORT int32_t nvkLuaTable_GetTable(uint32_t table, int32_t index, uint32_t* handle) {
    return ReadEntry(table, LUA_TTABLE, ByIndex(index), StoreHandle(handle));
}

NVK_EXPORT int32_t nvkLuaTable_GetFunction(uint32_t table, int32_t index, uint32_t* handle) {
    return ReadEntry(table, LUA_TFUNCTION, ByIndex(index), StoreHandle(handle));
}

} // extern "C"
