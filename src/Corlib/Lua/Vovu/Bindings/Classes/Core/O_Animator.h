#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Animator": the component that runs an animation controller on its object. Parameters and states are
// named by string or by the integer hash of "StringToHash"; the parameter, behaviour and clip-info
// records it gives have no script class, so scripts can count them but not read them.
class O_Animator : public VovuBase {
public:
    static constexpr const char* NAME = "Animator";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
