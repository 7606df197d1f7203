/*
 * Exposes the left, right and middle pointer buttons to Lua, in a flat module although the engine
 * nests the enum in PointerEventData.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_PointerEventData_InputButton.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/PointerEventData.h"

namespace Core {

void E_PointerEventData_InputButton::Bind() {
    using E = Engine::PointerEventData::InputButton;
    Binder::EnumModule(NAME).Value("Left", E::Left).Value("Right", E::Right).Value("Middle", E::Middle).End();
}

} // namespace Core
