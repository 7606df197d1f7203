#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The component that moves its object along paths on the navigation mesh.
class O_NavMeshAgent : public VovuBase {
public:
    static constexpr const char* NAME = "NavMeshAgent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
