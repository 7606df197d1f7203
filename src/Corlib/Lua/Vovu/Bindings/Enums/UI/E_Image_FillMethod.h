#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a filled image fills its rectangle.
class E_Image_FillMethod : public VovuBase {
public:
    static constexpr const char* NAME = "Image_FillMethod";

    static void Bind();
};

} // namespace Core
