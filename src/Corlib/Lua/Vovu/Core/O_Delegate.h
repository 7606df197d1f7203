#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Delegate": every callback type of the host. Its static table holds one creator per callback type,
// each wrapping a script function; "+" and "-" on a callback add and take out script functions or
// other callbacks.
class O_Delegate : public VovuBase {
public:
    static constexpr const char* NAME = "Delegate";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
