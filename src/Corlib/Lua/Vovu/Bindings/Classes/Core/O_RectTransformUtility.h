#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Screen points, cameras and canvases against layout rectangles; every member is static and the class
// has no factory.
class O_RectTransformUtility : public VovuBase {
public:
    static constexpr const char* NAME = "RectTransformUtility";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
