#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The axis along which a grid fills its cells first.
class E_GridLayoutGroup_Axis : public VovuBase {
public:
    static constexpr const char* NAME = "GridLayoutGroup_Axis";

    static void Bind();
};

} // namespace Core
