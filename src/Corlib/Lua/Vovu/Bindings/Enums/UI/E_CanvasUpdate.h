#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The stages of a canvas update, which rebuilding components are told.
class E_CanvasUpdate : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasUpdate";

    static void Bind();
};

} // namespace Core
