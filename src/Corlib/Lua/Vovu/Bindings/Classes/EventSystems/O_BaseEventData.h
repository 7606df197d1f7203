#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The data that travels with a UI event.
class O_BaseEventData : public VovuBase {
public:
    static constexpr const char* NAME = "BaseEventData";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
