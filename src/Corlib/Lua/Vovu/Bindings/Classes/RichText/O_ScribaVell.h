#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "ScribaVell": the rich-text label of canvas UI, drawn through its canvas renderer.
class O_ScribaVell : public VovuBase {
public:
    static constexpr const char* NAME = "ScribaVell";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
