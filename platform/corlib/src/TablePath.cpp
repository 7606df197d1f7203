/*
 * Splits a path text into keys and follows them through nested Lua tables. Parse fills the key
 * list, with ParseInteger reading bracketed numbers and spotting names made of digits, and Walk
 * applies that list to the stack. Name keys are views into the parsed text, which must outlive
 * them.
 */
#include "TablePath.h"

#include <limits>

namespace nvk {

bool TablePath::ParseInteger(std::string_view text, bool allowSign, lua_Integer& value) {
    bool negative = allowSign && !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return false;
    lua_Unsigned magnitude = 0;
    // A negative number may be one larger in magnitude: with a 64-bit lua_Integer,
    // 9223372036854775808 is accepted after "-" and refused without it.
    const lua_Unsigned limit =
        static_cast<lua_Unsigned>(std::numeric_limits<lua_Integer>::max()) + (negative ? 1 : 0);
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        auto digit = static_cast<lua_Unsigned>(c - '0');
        // Tested before multiplying, so magnitude never passes limit: for limit
        // 9223372036854775807 and digit 8, the highest magnitude let through is
        // 922337203685477579.
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    value = negative ? static_cast<lua_Integer>(0 - magnitude) : static_cast<lua_Integer>(magnitude);
    return true;
}

bool TablePath::Parse(std::string_view path, std::vector<Key>& keys) {
    keys.clear();
    size_t at = 0;
    // True at the start and after a ".", so "" and "a." fail; after "]" a name needs a dot, so
    // "a[1]b" fails.
    bool expectSegment = true;
    while (at < path.size() || expectSegment) {
        if (at >= path.size())
            return false;
        if (path[at] == '[') {
            size_t close = path.find(']', at);
            if (close == std::string_view::npos)
                return false;
            Key key{true, 0, {}};
            if (!ParseInteger(path.substr(at + 1, close - at - 1), true, key.integer))
                return false;
            keys.push_back(key);
            at = close + 1;
        } else if (expectSegment) {
            size_t end = path.find_first_of(".[]", at);
            if (end == std::string_view::npos)
                end = path.size();
            if (end == at || (end < path.size() && path[end] == ']'))
                return false;
            Key key{false, 0, path.substr(at, end - at)};
            // "12" becomes integer key 12; digits too large for lua_Integer stay a name.
            if (ParseInteger(key.name, false, key.integer))
                key.isInteger = true;
            keys.push_back(key);
            at = end;
        } else {
            return false;
        }
        expectSegment = false;
        if (at < path.size() && path[at] == '.') {
            ++at;
            expectSegment = true;
        }
    }
    return !keys.empty();
}

int TablePath::Walk(lua_State* L, const std::vector<Key>& keys) {
    for (const Key& key : keys) {
        if (lua_type(L, -1) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return LUA_TNIL;
        }
        if (key.isInteger)
            lua_rawgeti(L, -1, key.integer);
        else {
            lua_pushlstring(L, key.name.data(), key.name.size());
            lua_rawget(L, -2);
        }
        // Removes the table just read, so the stack height stays as it was on entry.
        lua_remove(L, -2);
    }
    return lua_type(L, -1);
}

} // namespace nvk
