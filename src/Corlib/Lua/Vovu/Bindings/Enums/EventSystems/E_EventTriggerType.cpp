/*
 * Registers the engine's event trigger types as a Lua enum module, so scripts can name an event
 * instead of passing its number.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_EventTriggerType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/EventSystemEnums.h"

namespace Core {

void E_EventTriggerType::Bind() {
    using E = Engine::EventTriggerType;
    // Each string is the key that scripts see and is separate from the C++ enumerator, so renaming
    // the enumerator alone leaves scripts unaffected.
    Binder::EnumModule(NAME)
        .Value("PointerEnter", E::PointerEnter)
        .Value("PointerExit", E::PointerExit)
        .Value("PointerDown", E::PointerDown)
        .Value("PointerUp", E::PointerUp)
        .Value("PointerClick", E::PointerClick)
        .Value("Drag", E::Drag)
        .Value("Drop", E::Drop)
        .Value("Scroll", E::Scroll)
        .Value("UpdateSelected", E::UpdateSelected)
        .Value("Select", E::Select)
        .Value("Deselect", E::Deselect)
        .Value("Move", E::Move)
        .Value("InitializePotentialDrag", E::InitializePotentialDrag)
        .Value("BeginDrag", E::BeginDrag)
        .Value("EndDrag", E::EndDrag)
        .Value("Submit", E::Submit)
        .Value("Cancel", E::Cancel)
        .End();
}

} // namespace Core
