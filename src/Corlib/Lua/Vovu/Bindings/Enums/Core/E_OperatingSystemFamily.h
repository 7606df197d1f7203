#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The operating system's family.
class E_OperatingSystemFamily : public VovuBase {
public:
    static constexpr const char* NAME = "OperatingSystemFamily";

    static void Bind();
};

} // namespace Core
