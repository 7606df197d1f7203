#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The script's mutable date: built, shifted in place, split into parts, measured against another and
// printed.
class O_Date : public VovuBase {
public:
    static constexpr const char* NAME = "Date";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
