/*
 * Lets scripts read and write the layout sizes that an element states for itself. Bind registers
 * eight writable properties and the two input-calculation steps, and links the class to its base
 * through the string in UI_BEHAVIOUR, so it needs no header for the base's binding.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutElement.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/LayoutElement.h"

#include <cstdint>

namespace Core {

namespace {
// The script base, linked by its name.
constexpr const char* UI_BEHAVIOUR = "EventSystems_UIBehaviour";
} // namespace

int32_t O_LayoutElement::ID = -1;

void O_LayoutElement::Bind() {
    using namespace Binder;
    using Engine::LayoutElement;

    // The six sizes and the priority have setters here, whereas "LayoutGroup", "Image" and
    // "InputField" register the same names with getters alone. The placing steps
    // "SetLayoutHorizontal" and "SetLayoutVertical" are not listed; they are entries of classes
    // such as "LayoutGroup".
    ObjectClass<LayoutElement>(NAME, UI_BEHAVIOUR, ID)
        .Property("ignoreLayout", Fn<&LayoutElement::get_ignoreLayout>{},
                  Fn<&LayoutElement::set_ignoreLayout>{})
        .Property("minWidth", Fn<&LayoutElement::get_minWidth>{}, Fn<&LayoutElement::set_minWidth>{})
        .Property("minHeight", Fn<&LayoutElement::get_minHeight>{}, Fn<&LayoutElement::set_minHeight>{})
        .Property("preferredWidth", Fn<&LayoutElement::get_preferredWidth>{},
                  Fn<&LayoutElement::set_preferredWidth>{})
        .Property("preferredHeight", Fn<&LayoutElement::get_preferredHeight>{},
                  Fn<&LayoutElement::set_preferredHeight>{})
        .Property("flexibleWidth", Fn<&LayoutElement::get_flexibleWidth>{},
                  Fn<&LayoutElement::set_flexibleWidth>{})
        .Property("flexibleHeight", Fn<&LayoutElement::get_flexibleHeight>{},
                  Fn<&LayoutElement::set_flexibleHeight>{})
        .Property("layoutPriority", Fn<&LayoutElement::get_layoutPriority>{},
                  Fn<&LayoutElement::set_layoutPriority>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&LayoutElement::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&LayoutElement::CalculateLayoutInputVertical>{})
        .End();
}

} // namespace Core
