/*
 * Registers the dropdown as a script class on top of Selectable. Scripts fill it through options
 * or AddOptions, read or set the chosen value, and open or close the list with Show and Hide. The
 * value can be changed in two ways, through the property or through SetValueWithoutNotify, which
 * leaves out the listeners of onValueChanged.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Selectable.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"

namespace Core {

int32_t O_Dropdown::ID = -1;

// Options are added only as a list of option records; the forms that take texts or sprites are not bound.
void O_Dropdown::Bind() {
    using namespace Binder;
    using Engine::Dropdown;

    // Methods are bound by address with Fn, which needs a name with a single form. A second
    // AddOptions in the engine class would make its line ambiguous, and it would then need lambdas
    // that pick the overload.
    ObjectClass<Dropdown>(NAME, O_Selectable::NAME, ID)
        .Property("template", Fn<&Dropdown::get_template>{}, Fn<&Dropdown::set_template>{})
        .Property("captionText", Fn<&Dropdown::get_captionText>{}, Fn<&Dropdown::set_captionText>{})
        .Property("itemText", Fn<&Dropdown::get_itemText>{}, Fn<&Dropdown::set_itemText>{})
        .Property("captionImage", Fn<&Dropdown::get_captionImage>{}, Fn<&Dropdown::set_captionImage>{})
        .Property("itemImage", Fn<&Dropdown::get_itemImage>{}, Fn<&Dropdown::set_itemImage>{})
        .Property("options", Fn<&Dropdown::get_options>{}, Fn<&Dropdown::set_options>{})
        .Property("onValueChanged", Fn<&Dropdown::get_onValueChanged>{}, Fn<&Dropdown::set_onValueChanged>{})
        .Property("alphaFadeSpeed", Fn<&Dropdown::get_alphaFadeSpeed>{}, Fn<&Dropdown::set_alphaFadeSpeed>{})
        .Property("value", Fn<&Dropdown::get_value>{}, Fn<&Dropdown::set_value>{})
        .Method("SetValueWithoutNotify", Fn<&Dropdown::SetValueWithoutNotify>{})
        .Method("RefreshShownValue", Fn<&Dropdown::RefreshShownValue>{})
        .Method("AddOptions", Fn<&Dropdown::AddOptions>{})
        .Method("ClearOptions", Fn<&Dropdown::ClearOptions>{})
        .Method("OnPointerClick", Fn<&Dropdown::OnPointerClick>{})
        .Method("OnSubmit", Fn<&Dropdown::OnSubmit>{})
        .Method("OnCancel", Fn<&Dropdown::OnCancel>{})
        .Method("Show", Fn<&Dropdown::Show>{})
        .Method("Hide", Fn<&Dropdown::Hide>{})
        .End();
}

} // namespace Core
