/*
 * Exposes the grid constraints to Lua: Flexible fixes neither count, while the other two fix the
 * columns or the rows.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_GridLayoutGroup_Constraint.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/GridLayoutGroup.h"

namespace Core {

void E_GridLayoutGroup_Constraint::Bind() {
    using E = Engine::GridLayoutGroup::Constraint;
    Binder::EnumModule(NAME)
        .Value("Flexible", E::Flexible)
        .Value("FixedColumnCount", E::FixedColumnCount)
        .Value("FixedRowCount", E::FixedRowCount)
        .End();
}

} // namespace Core
