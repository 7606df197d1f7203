/*
 * Exposes the grid's four corners to Lua, bound to the engine's nested enum and kept apart from
 * the TextAnchor names.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_GridLayoutGroup_Corner.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/GridLayoutGroup.h"

namespace Core {

void E_GridLayoutGroup_Corner::Bind() {
    using E = Engine::GridLayoutGroup::Corner;
    Binder::EnumModule(NAME)
        .Value("UpperLeft", E::UpperLeft)
        .Value("UpperRight", E::UpperRight)
        .Value("LowerLeft", E::LowerLeft)
        .Value("LowerRight", E::LowerRight)
        .End();
}

} // namespace Core
