#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The input field's submit event (the submitted text).
class O_InputField_SubmitEvent : public VovuBase {
public:
    static constexpr const char* NAME = "InputField_SubmitEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
