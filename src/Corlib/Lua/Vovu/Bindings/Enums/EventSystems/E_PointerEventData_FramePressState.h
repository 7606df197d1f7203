#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a pointer's button changed in a frame.
class E_PointerEventData_FramePressState : public VovuBase {
public:
    static constexpr const char* NAME = "PointerEventData_FramePressState";

    static void Bind();
};

} // namespace Core
