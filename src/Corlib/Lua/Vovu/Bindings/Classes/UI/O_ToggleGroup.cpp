/*
 * Registers the toggle group with the binder: the switch that allows no toggle to be on, the calls
 * by which toggles join, leave and report to the group, and queries on its state.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ToggleGroup.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

namespace Core {

int32_t O_ToggleGroup::ID = -1;

void O_ToggleGroup::Bind() {
    using namespace Binder;
    using Engine::ToggleGroup;

    // The parent is a literal, the same one O_Selectable uses, and both must match the name it is
    // registered under.
    ObjectClass<ToggleGroup>(NAME, "EventSystems_UIBehaviour", ID)
        .Property("allowSwitchOff", Fn<&ToggleGroup::get_allowSwitchOff>{},
                  Fn<&ToggleGroup::set_allowSwitchOff>{})
        .Method("NotifyToggleOn", Fn<&ToggleGroup::NotifyToggleOn>{})
        .Method("UnregisterToggle", Fn<&ToggleGroup::UnregisterToggle>{})
        .Method("RegisterToggle", Fn<&ToggleGroup::RegisterToggle>{})
        .Method("EnsureValidState", Fn<&ToggleGroup::EnsureValidState>{})
        .Method("AnyTogglesOn", Fn<&ToggleGroup::AnyTogglesOn>{})
        .Method("GetFirstActiveToggle", Fn<&ToggleGroup::GetFirstActiveToggle>{})
        .Method("SetAllTogglesOff", Fn<&ToggleGroup::SetAllTogglesOff>{})
        .End();
}

} // namespace Core
