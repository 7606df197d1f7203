#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The shape of a light; the area light goes by two names.
class E_LightType : public VovuBase {
public:
    static constexpr const char* NAME = "LightType";

    static void Bind();
};

} // namespace Core
