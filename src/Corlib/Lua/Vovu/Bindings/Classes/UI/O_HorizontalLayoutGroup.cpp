/*
 * Registers the horizontal layout group for scripts, adding the four layout steps and leaving
 * settings such as "spacing" to the script base "HorizontalOrVerticalLayoutGroup".
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_HorizontalLayoutGroup.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_HorizontalOrVerticalLayoutGroup.h"

#include "Engine/UI/HorizontalLayoutGroup.h"

#include <cstdint>

namespace Core {

int32_t O_HorizontalLayoutGroup::ID = -1;

void O_HorizontalLayoutGroup::Bind() {
    using namespace Binder;
    using G = Engine::HorizontalLayoutGroup;

    // "LayoutGroup", two script levels up, registers the same four names; here they are looked up
    // starting from HorizontalLayoutGroup.
    ObjectClass<G>(NAME, O_HorizontalOrVerticalLayoutGroup::NAME, ID)
        .Method("CalculateLayoutInputHorizontal", Fn<&G::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&G::CalculateLayoutInputVertical>{})
        .Method("SetLayoutHorizontal", Fn<&G::SetLayoutHorizontal>{})
        .Method("SetLayoutVertical", Fn<&G::SetLayoutVertical>{})
        .End();
}

} // namespace Core
