#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Scene objects: created, found by name, path or tag, activated, and their components reached by type.
class O_GameObject : public VovuBase {
public:
    static constexpr const char* NAME = "GameObject";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
