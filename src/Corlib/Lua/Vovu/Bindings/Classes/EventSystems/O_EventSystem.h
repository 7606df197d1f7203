#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The UI event system: the current one, the selection, and raycasts of a pointer against every raycaster.
class O_EventSystem : public VovuBase {
public:
    static constexpr const char* NAME = "EventSystem";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
