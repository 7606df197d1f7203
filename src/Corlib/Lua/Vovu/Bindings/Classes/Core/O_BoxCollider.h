/*
 * Declares the script name, class ID and Bind entry point for box colliders.
 */
#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Box colliders.
class O_BoxCollider : public VovuBase {
public:
    static constexpr const char* NAME = "BoxCollider";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
