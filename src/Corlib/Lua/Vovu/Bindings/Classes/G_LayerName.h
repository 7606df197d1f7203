#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "LayerName": the names of the layers the system uses, as the engine knows them.
class G_LayerName : public VovuBase {
public:
    static constexpr const char* NAME = "LayerName";

    static void Bind();
};

} // namespace Core
