#pragma once

#include <cstdint>

namespace Core {

// The kind of a script value as the VM reports it.
enum class LuaType : int32_t {
    None = -1,
    Nil = 0,
    Bool = 1,
    LightUserData = 2,
    Number = 3,
    String = 4,
    Table = 5,
    Function = 6,
    UserData = 7,
    Thread = 8,
};

} // namespace Core
