#pragma once

#include "UserDataLayout.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace nvk {

// Class ids and checked reads of values on the stack.
class Values {
public:
    // nil 1, boolean 2, integer 7, float 13, string 14, function 15, table 16, light userdata 17, thread 18,
    // our userdata its class, any other userdata 19.
    static int32_t ClassIdOf(lua_State* L, int index) noexcept;
    // The class id our metatables carry, or 0 for a value without one.
    static int32_t MarkerOf(lua_State* L, int index) noexcept;
    // The userdata of a registered class at `index`, or null.
    static ObjectUserData* ObjectAt(lua_State* L, int index) noexcept;

    // An integer, or a float with an integral value, that fits T. UInt64 takes integers by reinterpretation.
    template <class T> static bool ReadInteger(lua_State* L, int index, T& out) noexcept {
        if (lua_type(L, index) != LUA_TNUMBER)
            return false;
        if (lua_isinteger(L, index)) {
            lua_Integer value = lua_tointeger(L, index);
            if constexpr (std::is_same_v<T, uint64_t>) {
                out = static_cast<uint64_t>(value);
                return true;
            } else {
                if (value < static_cast<lua_Integer>(std::numeric_limits<T>::min()) ||
                    value > static_cast<lua_Integer>(std::numeric_limits<T>::max()))
                    return false;
                out = static_cast<T>(value);
                return true;
            }
        }
        lua_Number number = lua_tonumber(L, index);
        if (!std::isfinite(number) || std::floor(number) != number)
            return false;
        // Bounds as powers of two, which doubles hold exactly.
        const double low = std::is_signed_v<T> ? -std::ldexp(1.0, std::numeric_limits<T>::digits) : 0.0;
        const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (number < low || number >= high)
            return false;
        out = static_cast<T>(number);
        return true;
    }
};

} // namespace nvk
