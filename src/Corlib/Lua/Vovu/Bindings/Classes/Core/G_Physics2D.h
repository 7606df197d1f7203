#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The 2D physics settings and world queries; their hits and colliders reach scripts only inside arrays.
class G_Physics2D : public VovuBase {
public:
    static constexpr const char* NAME = "Physics2D";

    static void Bind();
};

} // namespace Core
