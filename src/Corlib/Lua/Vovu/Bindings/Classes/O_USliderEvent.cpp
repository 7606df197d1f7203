#include "Corlib/Lua/Vovu/Bindings/Classes/O_USliderEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Component/UI/USliderEvent.h"

#include <memory>

namespace Core {

int32_t O_USliderEvent::ID = -1;

namespace {

// The script class of the engine's slider event. It is named, not referenced: the VM links the two
// classes once that class is registered, and until then a slider event has only its own members.
constexpr const char* SLIDER_EVENT = "Slider_SliderEvent";

} // namespace

void O_USliderEvent::Bind() {
    using namespace Binder;
    using Orrin::USliderEvent;

    ObjectClass<USliderEvent>(NAME, SLIDER_EVENT, ID)
        .Factory([] { return std::make_shared<USliderEvent>(); })
        .Method("AddListener", Fn<&USliderEvent::AddListener>{})
        .Method("RemoveListener", Fn<&USliderEvent::RemoveListener>{})
        .End();
}

} // namespace Core
