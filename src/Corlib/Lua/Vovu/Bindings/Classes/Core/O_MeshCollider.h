/*
 * Declares the script class for mesh colliders, whose Bind registers it by name.
 */
#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Mesh colliders.
class O_MeshCollider : public VovuBase {
public:
    static constexpr const char* NAME = "MeshCollider";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
