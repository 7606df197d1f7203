#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The battery's charging state.
class E_BatteryStatus : public VovuBase {
public:
    static constexpr const char* NAME = "BatteryStatus";

    static void Bind();
};

} // namespace Core
