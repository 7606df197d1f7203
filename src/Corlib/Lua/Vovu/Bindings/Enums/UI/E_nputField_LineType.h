#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Whether an input field takes one line or several, and what Enter does in it. Scripts know the module
// as "nputField_LineType", the name it has always been registered under.
class E_nputField_LineType : public VovuBase {
public:
    static constexpr const char* NAME = "nputField_LineType";

    static void Bind();
};

} // namespace Core
