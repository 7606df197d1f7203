#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Whether an event was taken care of.
class E_EventHandle : public VovuBase {
public:
    static constexpr const char* NAME = "EventHandle";

    static void Bind();
};

} // namespace Core
