#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The state of one pointer as the UI event system tracks it.
class O_PointerEventData : public VovuBase {
public:
    static constexpr const char* NAME = "PointerEventData";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
