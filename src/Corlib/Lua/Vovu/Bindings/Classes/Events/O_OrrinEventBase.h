#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The base of every UI event: its persistent listeners and the removal of its run-time ones.
class O_OrrinEventBase : public VovuBase {
public:
    static constexpr const char* NAME = "OrrinEventBase";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
