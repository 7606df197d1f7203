/*
 * Gives Lua the full-circle fill origins as plain integers, counting counterclockwise from Bottom
 * at 0.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Origin360.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include <cstdint>

namespace Core {

void E_Image_Origin360::Bind() {
    Binder::EnumModule(NAME)
        .Value("Bottom", int32_t{0})
        .Value("Right", int32_t{1})
        .Value("Top", int32_t{2})
        .Value("Left", int32_t{3})
        .End();
}

} // namespace Core
