#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "LightProbes": The scene's baked light probes, with the static queries that rebuild and interpolate them.
class O_LightProbes : public VovuBase {
public:
    static constexpr const char* NAME = "LightProbes";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
