#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// One finger's gesture state. The objects that come with the touch events are the recogniser's own:
// their fields are read and written in place.
class O_TouchGestureEventArgs : public VovuBase {
public:
    static constexpr const char* NAME = "TouchGestureEventArgs";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
