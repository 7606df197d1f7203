#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "SpriteRenderer": the component that draws one sprite, with its layout modes, tint and flips.
class O_SpriteRenderer : public VovuBase {
public:
    static constexpr const char* NAME = "SpriteRenderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
