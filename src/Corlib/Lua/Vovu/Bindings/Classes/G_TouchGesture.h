#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "TouchGesture": the layer mask with which a touch that begins picks its scene object.
class G_TouchGesture : public VovuBase {
public:
    static constexpr const char* NAME = "TouchGesture";

    static void Bind();
};

} // namespace Core
