#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The kinds of characters an input field lets in.
class E_InputField_CharacterValidation : public VovuBase {
public:
    static constexpr const char* NAME = "InputField_CharacterValidation";

    static void Bind();
};

} // namespace Core
