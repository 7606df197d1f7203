/*
 * Registers the button as a script class on top of Selectable, with its click event readable and
 * replaceable and its pointer and submit handlers callable, so a script can trigger them itself.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Button.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Selectable.h"

#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"

namespace Core {

int32_t O_Button::ID = -1;

void O_Button::Bind() {
    using namespace Binder;
    using Engine::Button;

    ObjectClass<Button>(NAME, O_Selectable::NAME, ID)
        .Property("onClick", Fn<&Button::get_onClick>{}, Fn<&Button::set_onClick>{})
        .Method("OnPointerClick", Fn<&Button::OnPointerClick>{})
        .Method("OnSubmit", Fn<&Button::OnSubmit>{})
        .End();
}

} // namespace Core
