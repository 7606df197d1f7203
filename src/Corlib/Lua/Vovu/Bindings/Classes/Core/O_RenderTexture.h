#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "RenderTexture": a texture that cameras and video draw into, with its settings and lifecycle, the
// active render texture and the pool of temporary ones.
class O_RenderTexture : public VovuBase {
public:
    static constexpr const char* NAME = "RenderTexture";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
