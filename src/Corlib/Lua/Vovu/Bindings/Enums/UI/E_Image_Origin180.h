#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Where a half-circle fill starts: the values of an image's fill origin for that method.
class E_Image_Origin180 : public VovuBase {
public:
    static constexpr const char* NAME = "Image_Origin180";

    static void Bind();
};

} // namespace Core
