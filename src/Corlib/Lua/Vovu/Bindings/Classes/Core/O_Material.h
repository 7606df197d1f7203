#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Material": a shader with values for its properties, its keywords, pass switches and tags. Made from a
// shader or as a copy of another material; every property member takes the property by name or by id.
class O_Material : public VovuBase {
public:
    static constexpr const char* NAME = "Material";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
