/*
 * Exposes the grid's two start axes to Lua, each bound to the engine's GridLayoutGroup enumerator.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_GridLayoutGroup_Axis.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/GridLayoutGroup.h"

namespace Core {

void E_GridLayoutGroup_Axis::Bind() {
    using E = Engine::GridLayoutGroup::Axis;
    Binder::EnumModule(NAME).Value("Horizontal", E::Horizontal).Value("Vertical", E::Vertical).End();
}

} // namespace Core
