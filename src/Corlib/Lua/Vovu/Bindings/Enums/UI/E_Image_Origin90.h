#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Where a quarter-circle fill starts: the values of an image's fill origin for that method.
class E_Image_Origin90 : public VovuBase {
public:
    static constexpr const char* NAME = "Image_Origin90";

    static void Bind();
};

} // namespace Core
