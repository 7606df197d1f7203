#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The kind of device.
class E_DeviceType : public VovuBase {
public:
    static constexpr const char* NAME = "DeviceType";

    static void Bind();
};

} // namespace Core
