#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "LayerID": the engine's layer numbers of the layers the system uses.
class G_LayerID : public VovuBase {
public:
    static constexpr const char* NAME = "LayerID";

    static void Bind();
};

} // namespace Core
