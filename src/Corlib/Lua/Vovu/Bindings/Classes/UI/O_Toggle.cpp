/*
 * Registers the toggle with the binder as a child of O_Selectable, adding its state, graphic,
 * group, value event and the click, submit and canvas entry points. The state can be set through
 * isOn or through SetIsOnWithoutNotify, which leaves the listeners out.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Toggle.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Selectable.h"

#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

#include <cstdint>

namespace Core {

int32_t O_Toggle::ID = -1;

void O_Toggle::Bind() {
    using namespace Binder;
    using Engine::Toggle;

    // None of the names here repeats one from O_Selectable, so the pointer-down and neighbour
    // functions are reached through the parent's entries. The value event's own class is
    // registered in O_Toggle_ToggleEvent.
    ObjectClass<Toggle>(NAME, O_Selectable::NAME, ID)
        .Property("toggleTransition", Fn<&Toggle::get_toggleTransition>{},
                  Fn<&Toggle::set_toggleTransition>{})
        .Property("graphic", Fn<&Toggle::get_graphic>{}, Fn<&Toggle::set_graphic>{})
        .Property("onValueChanged", Fn<&Toggle::get_onValueChanged>{}, Fn<&Toggle::set_onValueChanged>{})
        .Property("group", Fn<&Toggle::get_group>{}, Fn<&Toggle::set_group>{})
        .Property("isOn", Fn<&Toggle::get_isOn>{}, Fn<&Toggle::set_isOn>{})
        // The canvas update step crosses as its integer value.
        .Method("Rebuild", [](Toggle& self, int32_t executing) { self.Rebuild(executing); })
        .Method("LayoutComplete", Fn<&Toggle::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&Toggle::GraphicUpdateComplete>{})
        .Method("SetIsOnWithoutNotify", Fn<&Toggle::SetIsOnWithoutNotify>{})
        .Method("OnPointerClick", Fn<&Toggle::OnPointerClick>{})
        .Method("OnSubmit", Fn<&Toggle::OnSubmit>{})
        .End();
}

} // namespace Core
