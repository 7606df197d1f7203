#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Layer masks, held by the script as struct values, and the table of layer names.
class S_LayerMask : public VovuBase {
public:
    static constexpr const char* NAME = "LayerMask";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
