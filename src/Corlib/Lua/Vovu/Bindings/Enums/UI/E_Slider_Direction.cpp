/*
 * Gives scripts the slider's direction values as an enumeration module, pairing a fixed script
 * string with the engine's own constant for each one.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Slider_Direction.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Slider.h"

namespace Core {

void E_Slider_Direction::Bind() {
    using E = Engine::Slider::Direction;
    Binder::EnumModule(NAME)
        .Value("LeftToRight", E::LeftToRight)
        .Value("RightToLeft", E::RightToLeft)
        .Value("BottomToTop", E::BottomToTop)
        .Value("TopToBottom", E::TopToBottom)
        .End();
}

} // namespace Core
