#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "UObject": the engine's root object type. Its "__event_eq" is the engine's equality, under which a
// destroyed object equals nil.
class O_UObject : public VovuBase {
public:
    static constexpr const char* NAME = "UObject";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
