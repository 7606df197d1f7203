#pragma once

#include <lua.hpp>

#include <string_view>
#include <vector>

namespace nvk {

// A path into nested tables: segments joined by ".", each a name or "[integer]" ("a.b[2].c"); a name made
// only of digits is an integer key too.
class TablePath {
public:
    struct Key {
        bool isInteger;
        lua_Integer integer;
        std::string_view name;
    };

    // False for an empty path or bad syntax.
    static bool Parse(std::string_view path, std::vector<Key>& keys);

    // Pushes the entry the path names inside the table on top of the stack (which it replaces) by raw reads,
    // and returns its LUA_T* type; a missing entry or a non-table on the way gives nil.
    static int Walk(lua_State* L, const std::vector<Key>& keys);

private:
    static bool ParseInteger(std::string_view text, bool allowSign, lua_Integer& value);
};

} // namespace nvk
