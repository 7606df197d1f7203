/*
 * Registers the script base that the grid and the one-axis layout groups build on, giving them
 * padding, child alignment, read-only layout values and the four layout steps. The derived
 * bindings refer to this class by its NAME constant and not by its ID, so changing that string
 * also changes the base they ask for.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutGroup.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/RectOffset.h"
#include "Engine/UI/LayoutGroup.h"

#include <cstdint>

namespace Core {

namespace {
// The script base, linked by its name.
constexpr const char* UI_BEHAVIOUR = "EventSystems_UIBehaviour";
} // namespace

int32_t O_LayoutGroup::ID = -1;

// The sizes and the four layout steps are virtual: a group reached through this class runs its own kind's
// computation.
void O_LayoutGroup::Bind() {
    using namespace Binder;
    using Engine::LayoutGroup;

    // A pointer to a virtual member still dispatches on the object at call time, so Fn needs no
    // lambda here. Both calculate steps are listed before both set steps, but registration order
    // fixes no call order.
    ObjectClass<LayoutGroup>(NAME, UI_BEHAVIOUR, ID)
        .Property("padding", Fn<&LayoutGroup::get_padding>{}, Fn<&LayoutGroup::set_padding>{})
        .Property("childAlignment", Fn<&LayoutGroup::get_childAlignment>{},
                  Fn<&LayoutGroup::set_childAlignment>{})
        .Property("minWidth", Fn<&LayoutGroup::get_minWidth>{})
        .Property("preferredWidth", Fn<&LayoutGroup::get_preferredWidth>{})
        .Property("flexibleWidth", Fn<&LayoutGroup::get_flexibleWidth>{})
        .Property("minHeight", Fn<&LayoutGroup::get_minHeight>{})
        .Property("preferredHeight", Fn<&LayoutGroup::get_preferredHeight>{})
        .Property("flexibleHeight", Fn<&LayoutGroup::get_flexibleHeight>{})
        .Property("layoutPriority", Fn<&LayoutGroup::get_layoutPriority>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&LayoutGroup::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&LayoutGroup::CalculateLayoutInputVertical>{})
        .Method("SetLayoutHorizontal", Fn<&LayoutGroup::SetLayoutHorizontal>{})
        .Method("SetLayoutVertical", Fn<&LayoutGroup::SetLayoutVertical>{})
        .End();
}

} // namespace Core
