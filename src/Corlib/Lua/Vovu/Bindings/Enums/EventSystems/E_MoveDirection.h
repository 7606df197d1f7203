#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The direction of a navigation move.
class E_MoveDirection : public VovuBase {
public:
    static constexpr const char* NAME = "MoveDirection";

    static void Bind();
};

} // namespace Core
