/*
 * Registers the shared script level between "LayoutGroup" and one-axis groups such as
 * "HorizontalLayoutGroup". Its eight properties are listed once here, and the derived registration
 * names this class as its base instead of repeating them.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_HorizontalOrVerticalLayoutGroup.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutGroup.h"

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <cstdint>

namespace Core {

int32_t O_HorizontalOrVerticalLayoutGroup::ID = -1;

void O_HorizontalOrVerticalLayoutGroup::Bind() {
    using namespace Binder;
    using G = Engine::HorizontalOrVerticalLayoutGroup;

    // No layout step or factory is registered at this level; the steps are listed by "LayoutGroup"
    // above it and by the horizontal group below it. Several entries come in width and height
    // pairs, so an accessor taken from the wrong axis could still compile.
    ObjectClass<G>(NAME, O_LayoutGroup::NAME, ID)
        .Property("spacing", Fn<&G::get_spacing>{}, Fn<&G::set_spacing>{})
        .Property("childForceExpandWidth", Fn<&G::get_childForceExpandWidth>{},
                  Fn<&G::set_childForceExpandWidth>{})
        .Property("childForceExpandHeight", Fn<&G::get_childForceExpandHeight>{},
                  Fn<&G::set_childForceExpandHeight>{})
        .Property("childControlWidth", Fn<&G::get_childControlWidth>{}, Fn<&G::set_childControlWidth>{})
        .Property("childControlHeight", Fn<&G::get_childControlHeight>{}, Fn<&G::set_childControlHeight>{})
        .Property("childScaleWidth", Fn<&G::get_childScaleWidth>{}, Fn<&G::set_childScaleWidth>{})
        .Property("childScaleHeight", Fn<&G::get_childScaleHeight>{}, Fn<&G::set_childScaleHeight>{})
        .Property("reverseArrangement", Fn<&G::get_reverseArrangement>{}, Fn<&G::set_reverseArrangement>{})
        .End();
}

} // namespace Core
