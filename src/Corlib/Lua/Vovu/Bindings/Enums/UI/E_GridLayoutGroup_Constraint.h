#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// What fixes a grid's column or row count.
class E_GridLayoutGroup_Constraint : public VovuBase {
public:
    static constexpr const char* NAME = "GridLayoutGroup_Constraint";

    static void Bind();
};

} // namespace Core
