#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The UI event without arguments, whose listeners scripts add, remove and invoke.
class O_OrrinEvent : public VovuBase {
public:
    static constexpr const char* NAME = "OrrinEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
