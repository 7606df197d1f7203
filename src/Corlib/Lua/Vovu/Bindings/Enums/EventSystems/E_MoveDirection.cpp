/*
 * Exposes the four navigation directions and None to Lua, so a script can also name the case of no
 * direction.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_MoveDirection.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/EventSystemEnums.h"

namespace Core {

void E_MoveDirection::Bind() {
    using E = Engine::MoveDirection;
    Binder::EnumModule(NAME)
        .Value("Left", E::Left)
        .Value("Up", E::Up)
        .Value("Right", E::Right)
        .Value("Down", E::Down)
        .Value("None", E::None)
        .End();
}

} // namespace Core
