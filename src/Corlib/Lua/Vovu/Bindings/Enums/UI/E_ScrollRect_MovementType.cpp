/*
 * Exposes the scroll view's movement types to Lua, from free movement through an elastic limit to
 * a hard one.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_ScrollRect_MovementType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/ScrollRect.h"

namespace Core {

void E_ScrollRect_MovementType::Bind() {
    using E = Engine::ScrollRect::MovementType;
    Binder::EnumModule(NAME)
        .Value("Unrestricted", E::Unrestricted)
        .Value("Elastic", E::Elastic)
        .Value("Clamped", E::Clamped)
        .End();
}

} // namespace Core
