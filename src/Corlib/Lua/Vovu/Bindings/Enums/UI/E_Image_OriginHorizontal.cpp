/*
 * Gives Lua the two horizontal fill origins as integers written out here.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_OriginHorizontal.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include <cstdint>

namespace Core {

void E_Image_OriginHorizontal::Bind() {
    Binder::EnumModule(NAME).Value("Left", int32_t{0}).Value("Right", int32_t{1}).End();
}

} // namespace Core
