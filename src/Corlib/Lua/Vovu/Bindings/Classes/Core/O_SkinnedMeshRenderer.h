#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "SkinnedMeshRenderer": the renderer of a mesh deformed by bones and blend shapes, with its baking.
class O_SkinnedMeshRenderer : public VovuBase {
public:
    static constexpr const char* NAME = "SkinnedMeshRenderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
