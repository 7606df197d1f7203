#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// A colour tween, also made by scripts themselves: one made with "New" is in no tween set and advances
// only by the script's own "Update" calls.
class O_TweenAgentColor : public VovuBase {
public:
    static constexpr const char* NAME = "TweenAgentColor";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
