/*
 * Declares the capsule collider's script binding: its script name, id and registration call.
 */
#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Capsule colliders.
class O_CapsuleCollider : public VovuBase {
public:
    static constexpr const char* NAME = "CapsuleCollider";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
