#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The kind of shadows a light casts.
class E_LightShadows : public VovuBase {
public:
    static constexpr const char* NAME = "LightShadows";

    static void Bind();
};

} // namespace Core
