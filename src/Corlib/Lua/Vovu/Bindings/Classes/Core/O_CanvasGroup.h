#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "CanvasGroup": the alpha, interactability and raycast blocking of a UI subtree.
class O_CanvasGroup : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
