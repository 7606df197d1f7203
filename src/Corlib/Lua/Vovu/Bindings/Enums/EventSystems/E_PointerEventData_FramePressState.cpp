/*
 * Exposes the pointer's frame press states to Lua. A press and release within one frame has its
 * own value, PressedAndReleased, beside the two single changes.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_PointerEventData_FramePressState.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/PointerEventData.h"

namespace Core {

void E_PointerEventData_FramePressState::Bind() {
    using E = Engine::PointerEventData::FramePressState;
    Binder::EnumModule(NAME)
        .Value("Pressed", E::Pressed)
        .Value("Released", E::Released)
        .Value("PressedAndReleased", E::PressedAndReleased)
        .Value("NotChanged", E::NotChanged)
        .End();
}

} // namespace Core
