#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "RawImage": a texture drawn in a UI rectangle through a UV rectangle.
class O_RawImage : public VovuBase {
public:
    static constexpr const char* NAME = "RawImage";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
