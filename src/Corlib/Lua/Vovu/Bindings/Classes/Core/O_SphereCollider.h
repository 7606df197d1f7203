/*
 * Declares the binding class for sphere colliders, whose Bind registers it for scripts.
 */
#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Sphere colliders.
class O_SphereCollider : public VovuBase {
public:
    static constexpr const char* NAME = "SphereCollider";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
