#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// What an input field holds, which sets its line, input and validation kinds.
class E_InputField_ContentType : public VovuBase {
public:
    static constexpr const char* NAME = "InputField_ContentType";

    static void Bind();
};

} // namespace Core
