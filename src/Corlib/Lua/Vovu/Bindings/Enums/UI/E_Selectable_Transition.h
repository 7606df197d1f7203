#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// A selectable's way of showing its state.
class E_Selectable_Transition : public VovuBase {
public:
    static constexpr const char* NAME = "Selectable_Transition";

    static void Bind();
};

} // namespace Core
