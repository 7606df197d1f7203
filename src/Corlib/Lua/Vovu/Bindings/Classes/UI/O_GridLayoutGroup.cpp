/*
 * Exposes the engine's grid layout group to scripts as a child of the script class "LayoutGroup".
 * One Bind call makes the whole registration as a single chain: six readable and writable grid
 * settings, then two measuring steps and two placing steps.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_GridLayoutGroup.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutGroup.h"

#include "Engine/UI/GridLayoutGroup.h"

#include <cstdint>

namespace Core {

int32_t O_GridLayoutGroup::ID = -1;

void O_GridLayoutGroup::Bind() {
    using namespace Binder;
    using G = Engine::GridLayoutGroup;

    // Fn carries its engine member as a template argument, so renaming a getter breaks the build
    // here, while the quoted script name is not checked by the compiler.
    ObjectClass<G>(NAME, O_LayoutGroup::NAME, ID)
        .Property("startCorner", Fn<&G::get_startCorner>{}, Fn<&G::set_startCorner>{})
        .Property("startAxis", Fn<&G::get_startAxis>{}, Fn<&G::set_startAxis>{})
        .Property("cellSize", Fn<&G::get_cellSize>{}, Fn<&G::set_cellSize>{})
        .Property("spacing", Fn<&G::get_spacing>{}, Fn<&G::set_spacing>{})
        .Property("constraint", Fn<&G::get_constraint>{}, Fn<&G::set_constraint>{})
        .Property("constraintCount", Fn<&G::get_constraintCount>{}, Fn<&G::set_constraintCount>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&G::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&G::CalculateLayoutInputVertical>{})
        .Method("SetLayoutHorizontal", Fn<&G::SetLayoutHorizontal>{})
        .Method("SetLayoutVertical", Fn<&G::SetLayoutVertical>{})
        .End();
}

} // namespace Core
