#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The phase of a touch.
class E_TouchPhase : public VovuBase {
public:
    static constexpr const char* NAME = "TouchPhase";

    static void Bind();
};

} // namespace Core
