#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Text": the plain UI text label.
class O_Text : public VovuBase {
public:
    static constexpr const char* NAME = "Text";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
