#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The two-finger gesture state, with the argument objects of its two fingers. The object that comes
// with the two-finger events is the recogniser's own: its fields are read and written in place.
class O_TouchGestureTap2EventArgs : public VovuBase {
public:
    static constexpr const char* NAME = "TouchGestureTap2EventArgs";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
