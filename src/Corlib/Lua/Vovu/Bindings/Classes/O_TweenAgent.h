#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// A running tween. The agents of the moves, shakes and fades are held by scripts as this class.
class O_TweenAgent : public VovuBase {
public:
    static constexpr const char* NAME = "TweenAgent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
