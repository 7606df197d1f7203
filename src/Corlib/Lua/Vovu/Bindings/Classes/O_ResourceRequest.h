#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "ResourceRequest": one asset of the resource manager, loaded or loading, or one a script wraps
// itself with "New" (never cached).
class O_ResourceRequest : public VovuBase {
public:
    static constexpr const char* NAME = "ResourceRequest";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
