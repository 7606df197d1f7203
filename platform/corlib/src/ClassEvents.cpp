/*
 * Answers member reads and writes that scripts make on classes, modules and objects.
 * BuildMetatable merges the levels of a class once into flat tables and hands them as upvalues to
 * ObjectIndex and ObjectNewIndex, so object access needs no walk up the bases; the static events
 * make that walk on each access through the active VM's ClassRegistry. A function found in an
 * accessor table is called, a light userdata in the object tables is a bare host function, and a
 * boolean in a writer table marks a read-only member.
 */
#include "ClassEvents.h"

#include "ClassRegistry.h"
#include "HostCall.h"
#include "UserDataLayout.h"
#include "Vm.h"

#include <cstring>

namespace nvk {

namespace {

// The events a class may define; any other "__event_" name stays an ordinary member.
const char* const EVENTS[] = {"gc",  "eq",   "tostring", "add", "sub",  "mul",  "div",    "mod",
                              "unm", "lt",   "le",       "pow", "idiv", "len",  "concat", "band",
                              "bor", "bxor", "shl",      "shr", "bnot", "close"};

bool IsEvent(const char* name) {
    for (const char* event : EVENTS)
        if (std::strcmp(name, event) == 0)
            return true;
    return false;
}

bool IsIntegralKey(lua_State* L, int index) {
    // The type is tested first because lua_tonumber would also convert a string: "10" stays a
    // member name.
    if (lua_type(L, index) != LUA_TNUMBER)
        return false;
    if (lua_isinteger(L, index))
        return true;
    lua_Integer unused;
    return lua_numbertointeger(lua_tonumber(L, index), &unused) != 0;
}

const char* KeyText(lua_State* L, int index) {
    // lua_tostring is kept to strings because it would change a number on the stack in place;
    // other keys show their type, such as "boolean".
    return lua_type(L, index) == LUA_TSTRING ? lua_tostring(L, index) : luaL_typename(L, index);
}

// Static members that each class has for itself.
bool IsOwnStatic(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING)
        return false;
    const char* key = lua_tostring(L, index);
    return std::strcmp(key, "New") == 0 || std::strcmp(key, "__id") == 0 || std::strcmp(key, "__type") == 0;
}

// Copies every member reader or writer of the table at `from` into the table at `to`, keeping a host function
// as its bare address: the index events then call it on their own frame instead of calling its closure.
void CopyAccessorsInto(lua_State* L, int from, int to) {
    // `from` and `to` must be absolute indices, as the pushes below move the top. A name already
    // in `to` is overwritten.
    lua_pushnil(L);
    while (lua_next(L, from) != 0) {
        if (nvkLuaFunction function = HostCall::FunctionOf(L, -1)) {
            lua_pop(L, 1);
            lua_pushlightuserdata(L, reinterpret_cast<void*>(function));
        }
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, to);
    }
}

} // namespace

int ClassEvents::StaticIndex(lua_State* L) {
    auto own = static_cast<int32_t>(lua_tointeger(L, lua_upvalueindex(1)));
    ClassRegistry& classes = Vm::Active()->Classes();
    int32_t cls = own;
    // The depth limit ends the walk even if the bases form a loop.
    for (int depth = 0; cls > 0 && depth < ClassRegistry::MAX_DEPTH; ++depth) {
        const ClassInfo* info = classes.Find(cls);
        if (info == nullptr)
            break;
        lua_rawgeti(L, LUA_REGISTRYINDEX, info->staticGettersRef);
        lua_pushvalue(L, 2);
        if (lua_rawget(L, -2) == LUA_TFUNCTION) {
            lua_call(L, 0, 1);
            return 1;
        }
        lua_pop(L, 2);
        // The class's own static table is not searched here, and New, __id and __type are not
        // taken from a base, or a derived class lacking its own __id would answer with its base's.
        if (cls != own && !IsOwnStatic(L, 2)) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, info->staticRef);
            lua_pushvalue(L, 2);
            if (lua_rawget(L, -2) != LUA_TNIL)
                return 1;
            lua_pop(L, 2);
        }
        cls = classes.BaseOf(cls);
    }
    lua_pushnil(L);
    return 1;
}

int ClassEvents::StaticNewIndex(lua_State* L) {
    auto own = static_cast<int32_t>(lua_tointeger(L, lua_upvalueindex(1)));
    ClassRegistry& classes = Vm::Active()->Classes();
    int32_t cls = own;
    for (int depth = 0; cls > 0 && depth < ClassRegistry::MAX_DEPTH; ++depth) {
        const ClassInfo* info = classes.Find(cls);
        if (info == nullptr)
            break;
        lua_rawgeti(L, LUA_REGISTRYINDEX, info->staticSettersRef);
        lua_pushvalue(L, 2);
        // The nearest class with a function or a boolean decides, so a read-only mark hides a
        // setter of the same name in a base.
        int type = lua_rawget(L, -2);
        if (type == LUA_TFUNCTION) {
            lua_pushvalue(L, 3);
            lua_call(L, 1, 0);
            return 0;
        }
        if (type == LUA_TBOOLEAN)
            return luaL_error(L, "%s.%s is read-only", classes.NameOf(own), KeyText(L, 2));
        lua_pop(L, 2);
        cls = classes.BaseOf(cls);
    }
    lua_settop(L, 3);
    // A raw set stores the member in the table itself; an ordinary one would raise this event
    // again.
    lua_rawset(L, 1);
    return 0;
}

int ClassEvents::ModuleIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) == LUA_TFUNCTION) {
        lua_call(L, 0, 1);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

// Upvalue 1 holds the setters and upvalue 2 the module's name, used in the error.
int ClassEvents::ModuleNewIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    int type = lua_rawget(L, lua_upvalueindex(1));
    if (type == LUA_TFUNCTION) {
        lua_pushvalue(L, 3);
        lua_call(L, 1, 0);
        return 0;
    }
    if (type == LUA_TBOOLEAN)
        return luaL_error(L, "%s.%s is read-only", lua_tostring(L, lua_upvalueindex(2)), KeyText(L, 2));
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

// Upvalues are the methods, the readers and the index reader or nil. Integer keys go to the index
// reader alone; for names a method comes before a reader.
int ClassEvents::ObjectIndex(lua_State* L) {
    if (IsIntegralKey(L, 2)) {
        if (lua_isnil(L, lua_upvalueindex(3)))
            return 0;
        lua_pushvalue(L, lua_upvalueindex(3));
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_call(L, 2, 1);
        return 1;
    }
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL)
        return 1;
    lua_pushvalue(L, 2);
    int type = lua_rawget(L, lua_upvalueindex(2));
    if (type == LUA_TLIGHTUSERDATA) {
        auto reader = reinterpret_cast<nvkLuaFunction>(lua_touserdata(L, -1));
        // Leaves only the object, which the host function then finds as its first argument.
        lua_settop(L, 1);
        return HostCall::Call(L, reader);
    }
    if (type == LUA_TFUNCTION) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        return 1;
    }
    return 0;
}

int ClassEvents::ObjectNewIndex(lua_State* L) {
    const char* className = lua_tostring(L, lua_upvalueindex(3));
    if (IsIntegralKey(L, 2)) {
        if (lua_isnil(L, lua_upvalueindex(2)))
            return luaL_error(L, "%s has no index writer", className);
        lua_pushvalue(L, lua_upvalueindex(2));
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_pushvalue(L, 3);
        lua_call(L, 3, 0);
        return 0;
    }
    lua_pushvalue(L, 2);
    int type = lua_rawget(L, lua_upvalueindex(1));
    if (type == LUA_TLIGHTUSERDATA) {
        auto writer = reinterpret_cast<nvkLuaFunction>(lua_touserdata(L, -1));
        lua_settop(L, 3);
        // Removing the key leaves the object and the value as arguments 1 and 2.
        lua_remove(L, 2);
        HostCall::Call(L, writer);
        return 0;
    }
    if (type == LUA_TFUNCTION) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }
    if (type == LUA_TBOOLEAN)
        return luaL_error(L, "%s.%s is read-only", className, KeyText(L, 2));
    // An unknown name is an error here, whereas the static and module events store it.
    return luaL_error(L, "%s has no writable member %s", className, KeyText(L, 2));
}

// Puts the target function from upvalue 1 over the first argument and calls it with the rest:
// (object, a, b) becomes target(a, b), and all its results are returned. Needs at least one
// argument.
int ClassEvents::CallShim(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Takes exactly three arguments: the class value, its name and a list of levels, each {members,
// readers, writers}; the fixed slots 4 to 9 depend on that count. Later levels overwrite earlier
// ones, so a base must come before the classes derived from it.
int ClassEvents::BuildMetatable(lua_State* L) {
    const int levels = 3;
    lua_Integer count = luaL_len(L, levels);
    lua_createtable(L, 0, 0); // 4: methods
    lua_createtable(L, 0, 0); // 5: readers
    lua_createtable(L, 0, 0); // 6: writers
    lua_createtable(L, 1, 8); // 7: metatable
    lua_pushnil(L);           // 8: index reader
    lua_pushnil(L);           // 9: index writer
    for (lua_Integer level = 1; level <= count; ++level) {
        lua_rawgeti(L, levels, level);
        int entry = lua_gettop(L);
        lua_rawgeti(L, entry, 1);
        int members = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, members) != 0) {
            const char* name = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : nullptr;
            // "__event_add" skips 8 characters to "add" and is stored as "__add".
            if (name != nullptr && std::strncmp(name, "__event_", 8) == 0 && IsEvent(name + 8)) {
                lua_pushfstring(L, "__%s", name + 8);
                lua_insert(L, -2);
                lua_rawset(L, 7);
            } else if (name != nullptr && std::strcmp(name, "__geti") == 0) {
                lua_replace(L, 8);
            } else if (name != nullptr && std::strcmp(name, "__seti") == 0) {
                lua_replace(L, 9);
            } else {
                lua_pushvalue(L, -2);
                lua_insert(L, -2);
                lua_rawset(L, 4);
            }
        }
        lua_rawgeti(L, entry, 2);
        CopyAccessorsInto(L, lua_gettop(L), 5);
        lua_rawgeti(L, entry, 3);
        CopyAccessorsInto(L, lua_gettop(L), 6);
        lua_settop(L, 9);
    }
    lua_pushvalue(L, 1);
    lua_rawseti(L, 7, UserDataLayout::CLASS_SLOT);
    lua_pushvalue(L, 2);
    lua_setfield(L, 7, "__name");
    // The order of these pushes is the upvalue order ObjectIndex reads.
    lua_pushvalue(L, 4);
    lua_pushvalue(L, 5);
    lua_pushvalue(L, 8);
    lua_pushcclosure(L, &ClassEvents::ObjectIndex, 3);
    lua_setfield(L, 7, "__index");
    lua_pushvalue(L, 6);
    lua_pushvalue(L, 9);
    lua_pushvalue(L, 2);
    lua_pushcclosure(L, &ClassEvents::ObjectNewIndex, 3);
    lua_setfield(L, 7, "__newindex");
    lua_pushvalue(L, 7);
    return 1;
}

} // namespace nvk
