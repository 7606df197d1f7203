#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "CanvasRenderer": what draws one UI element (colour and alpha, materials and pop materials, textures,
// mesh, rectangle clipping), and the conversions between UI vertex lists and per-attribute streams.
class O_CanvasRenderer : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasRenderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
