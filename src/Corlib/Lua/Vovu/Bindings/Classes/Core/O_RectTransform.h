#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Layout rectangles; every transform member serves them through their base "Transform".
class O_RectTransform : public VovuBase {
public:
    static constexpr const char* NAME = "RectTransform";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
