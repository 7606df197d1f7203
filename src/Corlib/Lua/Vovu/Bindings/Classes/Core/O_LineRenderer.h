#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "LineRenderer": a polyline drawn as a strip. Scripts set its points, widths, colours and texturing,
// simplify it and bake it into a mesh.
class O_LineRenderer : public VovuBase {
public:
    static constexpr const char* NAME = "LineRenderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
