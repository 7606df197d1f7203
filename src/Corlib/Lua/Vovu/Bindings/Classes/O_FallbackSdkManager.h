#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The bridge of builds without the publisher's SDK; it does nothing.
class O_FallbackSdkManager : public VovuBase {
public:
    static constexpr const char* NAME = "FallbackSdkManager";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
