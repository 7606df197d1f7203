#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a scroll view keeps its content inside the view.
class E_ScrollRect_MovementType : public VovuBase {
public:
    static constexpr const char* NAME = "ScrollRect_MovementType";

    static void Bind();
};

} // namespace Core
