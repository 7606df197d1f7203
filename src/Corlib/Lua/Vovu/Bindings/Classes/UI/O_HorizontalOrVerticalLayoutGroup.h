#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The layout groups that line their children up along one axis.
class O_HorizontalOrVerticalLayoutGroup : public VovuBase {
public:
    static constexpr const char* NAME = "HorizontalOrVerticalLayoutGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
