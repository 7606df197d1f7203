#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// What the UI event system asks about what lies under a pointer.
class O_BaseRaycaster : public VovuBase {
public:
    static constexpr const char* NAME = "BaseRaycaster";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
