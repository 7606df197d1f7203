#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The drawing kind of an image.
class E_Image_Type : public VovuBase {
public:
    static constexpr const char* NAME = "Image_Type";

    static void Bind();
};

} // namespace Core
