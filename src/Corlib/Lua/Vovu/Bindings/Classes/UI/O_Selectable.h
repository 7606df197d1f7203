#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The selectable base control: interactivity, its target graphic, transition, navigation to its neighbours
// and its pointer and selection entry points; the list of the enabled selectables.
class O_Selectable : public VovuBase {
public:
    static constexpr const char* NAME = "Selectable";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
