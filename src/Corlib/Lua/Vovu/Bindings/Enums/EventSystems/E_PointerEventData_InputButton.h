#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The button a pointer event comes from.
class E_PointerEventData_InputButton : public VovuBase {
public:
    static constexpr const char* NAME = "PointerEventData_InputButton";

    static void Bind();
};

} // namespace Core
