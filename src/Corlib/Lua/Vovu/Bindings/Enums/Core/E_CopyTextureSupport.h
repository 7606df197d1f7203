#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The texture copies the graphics device supports, as flags.
class E_CopyTextureSupport : public VovuBase {
public:
    static constexpr const char* NAME = "CopyTextureSupport";

    static void Bind();
};

} // namespace Core
