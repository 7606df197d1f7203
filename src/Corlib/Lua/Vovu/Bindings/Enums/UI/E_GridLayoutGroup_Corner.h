#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The corner of a grid where its first cell lies.
class E_GridLayoutGroup_Corner : public VovuBase {
public:
    static constexpr const char* NAME = "GridLayoutGroup_Corner";

    static void Bind();
};

} // namespace Core
