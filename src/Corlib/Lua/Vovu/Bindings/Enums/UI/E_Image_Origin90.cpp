/*
 * Gives Lua the quarter-circle fill origins as integers, running clockwise from BottomLeft at 0 to
 * BottomRight at 3.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Origin90.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include <cstdint>

namespace Core {

void E_Image_Origin90::Bind() {
    Binder::EnumModule(NAME)
        .Value("BottomLeft", int32_t{0})
        .Value("TopLeft", int32_t{1})
        .Value("TopRight", int32_t{2})
        .Value("BottomRight", int32_t{3})
        .End();
}

} // namespace Core
