#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The kind of touch.
class E_TouchType : public VovuBase {
public:
    static constexpr const char* NAME = "TouchType";

    static void Bind();
};

} // namespace Core
