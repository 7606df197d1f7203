#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Where a vertical fill starts: the values of an image's fill origin for that method.
class E_Image_OriginVertical : public VovuBase {
public:
    static constexpr const char* NAME = "Image_OriginVertical";

    static void Bind();
};

} // namespace Core
