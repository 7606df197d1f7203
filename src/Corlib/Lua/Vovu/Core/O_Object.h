#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Object": the root of the script class tree, registered first and with no base. Its members read
// their receiver as any value, so the equality and text of every class derived from it come from here.
class O_Object : public VovuBase {
public:
    static constexpr const char* NAME = "Object";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
