#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Where a full-circle fill starts; unlike the half circle, Right comes before Top and Left after.
class E_Image_Origin360 : public VovuBase {
public:
    static constexpr const char* NAME = "Image_Origin360";

    static void Bind();
};

} // namespace Core
