#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Disposable": the base of the system's objects that are released explicitly.
class O_Disposable : public VovuBase {
public:
    static constexpr const char* NAME = "Disposable";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
