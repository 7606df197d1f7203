#pragma once

#include <lua.hpp>

namespace nvk {

// The metamethods behind class tables, module tables and class userdata. They are plain Lua C functions that
// hold no C++ object, since the errors they raise unwind them.
class ClassEvents {
public:
    // Class table: readers of static variables, then the bases' static members (upvalue: class id).
    static int StaticIndex(lua_State* L);
    static int StaticNewIndex(lua_State* L);
    // Module table (upvalues: readers; writers and module name).
    static int ModuleIndex(lua_State* L);
    static int ModuleNewIndex(lua_State* L);
    // Userdata (upvalues: methods, readers, index reader; writers, index writer, class name).
    static int ObjectIndex(lua_State* L);
    static int ObjectNewIndex(lua_State* L);
    // Class(...) as Class.New(...): drops the class table (upvalue: the constructor).
    static int CallShim(lua_State* L);
    // (class id, class name, {{members, readers, writers} from the root class down}) -> flattened metatable.
    static int BuildMetatable(lua_State* L);
};

} // namespace nvk
