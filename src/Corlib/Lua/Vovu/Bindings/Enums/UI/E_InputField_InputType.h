#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How an input field takes and shows its text.
class E_InputField_InputType : public VovuBase {
public:
    static constexpr const char* NAME = "InputField_InputType";

    static void Bind();
};

} // namespace Core
