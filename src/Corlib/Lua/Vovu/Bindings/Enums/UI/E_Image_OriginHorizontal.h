#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Where a horizontal fill starts: the values of an image's fill origin for that method.
class E_Image_OriginHorizontal : public VovuBase {
public:
    static constexpr const char* NAME = "Image_OriginHorizontal";

    static void Bind();
};

} // namespace Core
