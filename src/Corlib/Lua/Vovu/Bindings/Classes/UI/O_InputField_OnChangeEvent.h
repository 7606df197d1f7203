#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The input field's value event (the text after each change).
class O_InputField_OnChangeEvent : public VovuBase {
public:
    static constexpr const char* NAME = "InputField_OnChangeEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
