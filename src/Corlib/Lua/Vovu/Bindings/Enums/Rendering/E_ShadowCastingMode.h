#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Whether and how a renderer casts shadows.
class E_ShadowCastingMode : public VovuBase {
public:
    static constexpr const char* NAME = "ShadowCastingMode";

    static void Bind();
};

} // namespace Core
