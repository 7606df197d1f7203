#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Shader": a shader asset with its passes and declared properties, and in its static table the
// process-wide shader state: global keywords, global property values by name or id, the level-of-detail
// limits and the render pipeline's name. Scripts get shaders from "Find" and other members; there is no
// factory.
class O_Shader : public VovuBase {
public:
    static constexpr const char* NAME = "Shader";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
