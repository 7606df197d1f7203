#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "Time": the frame clock's readings and settings.
class G_Time : public VovuBase {
public:
    static constexpr const char* NAME = "Time";

    static void Bind();
};

} // namespace Core
