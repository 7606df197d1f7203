#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The direction of a scrollbar's value.
class E_Scrollbar_Direction : public VovuBase {
public:
    static constexpr const char* NAME = "Scrollbar_Direction";

    static void Bind();
};

} // namespace Core
