#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How far a navigation path reaches.
class E_NavMeshPathStatus : public VovuBase {
public:
    static constexpr const char* NAME = "NavMeshPathStatus";

    static void Bind();
};

} // namespace Core
