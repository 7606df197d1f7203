/*
 * Registers the button's click event as a creatable script class derived from OrrinEvent, so a
 * script can build a fresh event and assign it to a button's onClick.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Button_ButtonClickedEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEvent.h"

#include "Engine/UI/Button.h"

#include <memory>

namespace Core {

int32_t O_Button_ButtonClickedEvent::ID = -1;

void O_Button_ButtonClickedEvent::Bind() {
    using namespace Binder;

    ObjectClass<Engine::Button::ButtonClickedEvent>(NAME, O_OrrinEvent::NAME, ID)
        .Factory([] { return std::make_shared<Engine::Button::ButtonClickedEvent>(); })
        .End();
}

} // namespace Core
