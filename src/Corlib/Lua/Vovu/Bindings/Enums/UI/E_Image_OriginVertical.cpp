/*
 * Gives Lua the two vertical fill origins as integers, Bottom being 0.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_OriginVertical.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include <cstdint>

namespace Core {

void E_Image_OriginVertical::Bind() {
    Binder::EnumModule(NAME).Value("Bottom", int32_t{0}).Value("Top", int32_t{1}).End();
}

} // namespace Core
