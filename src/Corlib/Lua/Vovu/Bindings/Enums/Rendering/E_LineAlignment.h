#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Which way a line or trail faces.
class E_LineAlignment : public VovuBase {
public:
    static constexpr const char* NAME = "LineAlignment";

    static void Bind();
};

} // namespace Core
