#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Scrollbar_Direction.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include <cstdint>

namespace Core {

// The engine has no scrollbar control; the values alone are what scripts get.
void E_Scrollbar_Direction::Bind() {
    Binder::EnumModule(NAME)
        .Value("LeftToRight", int32_t{0})
        .Value("RightToLeft", int32_t{1})
        .Value("BottomToTop", int32_t{2})
        .Value("TopToBottom", int32_t{3})
        .End();
}

} // namespace Core
