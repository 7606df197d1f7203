#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Geometry of culling: frustum planes, bounds of points, the plane of a polygon and the test of bounds
// against planes; every member is static.
class O_GeometryUtility : public VovuBase {
public:
    static constexpr const char* NAME = "GeometryUtility";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
