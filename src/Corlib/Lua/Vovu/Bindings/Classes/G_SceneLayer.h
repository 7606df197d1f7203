#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "SceneLayer": the depth bands of the world's renderers per layer.
class G_SceneLayer : public VovuBase {
public:
    static constexpr const char* NAME = "SceneLayer";

    static void Bind();
};

} // namespace Core
