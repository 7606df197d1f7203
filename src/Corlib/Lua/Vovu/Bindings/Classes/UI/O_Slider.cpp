/*
 * Registers the slider with the binder as a child of O_Selectable, adding the value range, the
 * value itself, the rectangles that show it and the drag and canvas entry points. What the parent
 * registers, such as interactable and transition, is not repeated, apart from the functions the
 * slider overrides. The value can be set through the value property or through
 * SetValueWithoutNotify, which leaves the listeners out.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Slider.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Selectable.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Slider.h"

#include <cstdint>

namespace Core {

int32_t O_Slider::ID = -1;

// The pointer-down and the four neighbour functions are registered again here; both entries call the
// slider's own versions, since those members are virtual.
void O_Slider::Bind() {
    using namespace Binder;
    using Engine::Slider;

    // The parent is named through O_Selectable::NAME, so both registrations share one spelling.
    // OnPointerUp and the other pointer handlers are registered by the parent alone. The value
    // event has a class entry of its own in O_Slider_SliderEvent, which is where its factory is. A
    // renamed engine member breaks the build here, but the script names are plain strings that the
    // compiler does not check.
    ObjectClass<Slider>(NAME, O_Selectable::NAME, ID)
        .Property("fillRect", Fn<&Slider::get_fillRect>{}, Fn<&Slider::set_fillRect>{})
        .Property("handleRect", Fn<&Slider::get_handleRect>{}, Fn<&Slider::set_handleRect>{})
        .Property("direction", Fn<&Slider::get_direction>{}, Fn<&Slider::set_direction>{})
        .Property("minValue", Fn<&Slider::get_minValue>{}, Fn<&Slider::set_minValue>{})
        .Property("maxValue", Fn<&Slider::get_maxValue>{}, Fn<&Slider::set_maxValue>{})
        .Property("value", Fn<&Slider::get_value>{}, Fn<&Slider::set_value>{})
        .Property("normalizedValue", Fn<&Slider::get_normalizedValue>{}, Fn<&Slider::set_normalizedValue>{})
        .Property("wholeNumbers", Fn<&Slider::get_wholeNumbers>{}, Fn<&Slider::set_wholeNumbers>{})
        .Property("onValueChanged", Fn<&Slider::get_onValueChanged>{}, Fn<&Slider::set_onValueChanged>{})
        .Method("SetValueWithoutNotify", Fn<&Slider::SetValueWithoutNotify>{})
        // The canvas update step crosses as its integer value.
        .Method("Rebuild", [](Slider& self, int32_t executing) { self.Rebuild(executing); })
        .Method("LayoutComplete", Fn<&Slider::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&Slider::GraphicUpdateComplete>{})
        .Method("OnPointerDown", Fn<&Slider::OnPointerDown>{})
        .Method("OnDrag", Fn<&Slider::OnDrag>{})
        .Method("FindSelectableOnLeft", Fn<&Slider::FindSelectableOnLeft>{})
        .Method("FindSelectableOnRight", Fn<&Slider::FindSelectableOnRight>{})
        .Method("FindSelectableOnUp", Fn<&Slider::FindSelectableOnUp>{})
        .Method("FindSelectableOnDown", Fn<&Slider::FindSelectableOnDown>{})
        .Method("OnInitializePotentialDrag", Fn<&Slider::OnInitializePotentialDrag>{})
        .Method("SetDirection", Fn<&Slider::SetDirection>{})
        .End();
}

} // namespace Core
