/*
 * Registers the slider's value event with the binder, under the parent name
 * O_OrrinEventBase::NAME, and gives it a factory that makes a new event with shared ownership.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Slider_SliderEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Engine/UI/Slider.h"

#include <memory>

namespace Core {

int32_t O_Slider_SliderEvent::ID = -1;

void O_Slider_SliderEvent::Bind() {
    using namespace Binder;

    ObjectClass<Engine::Slider::SliderEvent>(NAME, O_OrrinEventBase::NAME, ID)
        .Factory([] { return std::make_shared<Engine::Slider::SliderEvent>(); })
        .End();
}

} // namespace Core
