/*
 * Exposes the engine's text entry control to scripts, from its text and caret to the UI events
 * that drive it. Bind makes the whole registration in one chain, properties first and methods
 * after, with each entry tied straight to engine members by Fn and no lambda in between. The
 * script base is given by name alone, so neither the header nor the ID of its binding is used
 * here. The event, graphic and text headers supply types that this code never names itself, so
 * check the bound signatures before removing one.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_InputField.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/Event.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"

namespace Core {

// Starts at -1 and is passed to ObjectClass along with the class name and the base name; nothing
// else in this file uses it.
int32_t O_InputField::ID = -1;

namespace {

// The script class of the selectable control. It is named, not referenced: the VM links the two classes
// once that class is registered.
constexpr const char* SELECTABLE = "Selectable";

} // namespace

// Script names are case-sensitive in Lua, and one pair here differs only in its first letter.
// "onSubmit" is a property that reads or replaces the submit event through get_onSubmit and
// set_onSubmit, while "OnSubmit" is a method that calls the engine's OnSubmit. The two must both
// stay: a script that reads onSubmit reaches the getter, and one that calls OnSubmit reaches the
// handler.
void O_InputField::Bind() {
    using namespace Binder;
    using Engine::InputField;

    // Three properties of the control's state have no setter: "isFocused", "multiLine" and
    // "wasCanceled". The seven layout values from "minWidth" to "layoutPriority" have none either,
    // although "LayoutElement" registers the same seven names as writable. "Rebuild" is bound
    // through Fn, so its argument has whatever type the engine member declares; the layout
    // rebuilder and the scroll view instead take an int32_t through a lambda. No factory is
    // registered, so this chain gives scripts no constructor for the control.
    ObjectClass<InputField>(NAME, SELECTABLE, ID)
        .Property("shouldHideMobileInput", Fn<&InputField::get_shouldHideMobileInput>{},
                  Fn<&InputField::set_shouldHideMobileInput>{})
        .Property("shouldActivateOnSelect", Fn<&InputField::get_shouldActivateOnSelect>{},
                  Fn<&InputField::set_shouldActivateOnSelect>{})
        .Property("text", Fn<&InputField::get_text>{}, Fn<&InputField::set_text>{})
        .Property("isFocused", Fn<&InputField::get_isFocused>{})
        .Property("caretBlinkRate", Fn<&InputField::get_caretBlinkRate>{},
                  Fn<&InputField::set_caretBlinkRate>{})
        .Property("caretWidth", Fn<&InputField::get_caretWidth>{}, Fn<&InputField::set_caretWidth>{})
        .Property("textComponent", Fn<&InputField::get_textComponent>{}, Fn<&InputField::set_textComponent>{})
        .Property("placeholder", Fn<&InputField::get_placeholder>{}, Fn<&InputField::set_placeholder>{})
        .Property("caretColor", Fn<&InputField::get_caretColor>{}, Fn<&InputField::set_caretColor>{})
        .Property("customCaretColor", Fn<&InputField::get_customCaretColor>{},
                  Fn<&InputField::set_customCaretColor>{})
        .Property("selectionColor", Fn<&InputField::get_selectionColor>{},
                  Fn<&InputField::set_selectionColor>{})
        .Property("onSubmit", Fn<&InputField::get_onSubmit>{}, Fn<&InputField::set_onSubmit>{})
        .Property("onValueChanged", Fn<&InputField::get_onValueChanged>{},
                  Fn<&InputField::set_onValueChanged>{})
        .Property("onValidateInput", Fn<&InputField::get_onValidateInput>{},
                  Fn<&InputField::set_onValidateInput>{})
        .Property("characterLimit", Fn<&InputField::get_characterLimit>{},
                  Fn<&InputField::set_characterLimit>{})
        .Property("contentType", Fn<&InputField::get_contentType>{}, Fn<&InputField::set_contentType>{})
        .Property("lineType", Fn<&InputField::get_lineType>{}, Fn<&InputField::set_lineType>{})
        .Property("inputType", Fn<&InputField::get_inputType>{}, Fn<&InputField::set_inputType>{})
        .Property("characterValidation", Fn<&InputField::get_characterValidation>{},
                  Fn<&InputField::set_characterValidation>{})
        .Property("readOnly", Fn<&InputField::get_readOnly>{}, Fn<&InputField::set_readOnly>{})
        .Property("multiLine", Fn<&InputField::get_multiLine>{})
        .Property("asteriskChar", Fn<&InputField::get_asteriskChar>{}, Fn<&InputField::set_asteriskChar>{})
        .Property("wasCanceled", Fn<&InputField::get_wasCanceled>{})
        .Property("caretPosition", Fn<&InputField::get_caretPosition>{}, Fn<&InputField::set_caretPosition>{})
        .Property("selectionAnchorPosition", Fn<&InputField::get_selectionAnchorPosition>{},
                  Fn<&InputField::set_selectionAnchorPosition>{})
        .Property("selectionFocusPosition", Fn<&InputField::get_selectionFocusPosition>{},
                  Fn<&InputField::set_selectionFocusPosition>{})
        .Property("minWidth", Fn<&InputField::get_minWidth>{})
        .Property("preferredWidth", Fn<&InputField::get_preferredWidth>{})
        .Property("flexibleWidth", Fn<&InputField::get_flexibleWidth>{})
        .Property("minHeight", Fn<&InputField::get_minHeight>{})
        .Property("preferredHeight", Fn<&InputField::get_preferredHeight>{})
        .Property("flexibleHeight", Fn<&InputField::get_flexibleHeight>{})
        .Property("layoutPriority", Fn<&InputField::get_layoutPriority>{})
        .Method("SetTextWithoutNotify", Fn<&InputField::SetTextWithoutNotify>{})
        .Method("MoveTextEnd", Fn<&InputField::MoveTextEnd>{})
        .Method("MoveTextStart", Fn<&InputField::MoveTextStart>{})
        .Method("OnBeginDrag", Fn<&InputField::OnBeginDrag>{})
        .Method("OnDrag", Fn<&InputField::OnDrag>{})
        .Method("OnEndDrag", Fn<&InputField::OnEndDrag>{})
        .Method("OnPointerDown", Fn<&InputField::OnPointerDown>{})
        .Method("ProcessEvent", Fn<&InputField::ProcessEvent>{})
        .Method("OnUpdateSelected", Fn<&InputField::OnUpdateSelected>{})
        .Method("ForceLabelUpdate", Fn<&InputField::ForceLabelUpdate>{})
        .Method("Rebuild", Fn<&InputField::Rebuild>{})
        .Method("LayoutComplete", Fn<&InputField::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&InputField::GraphicUpdateComplete>{})
        .Method("ActivateInputField", Fn<&InputField::ActivateInputField>{})
        .Method("OnSelect", Fn<&InputField::OnSelect>{})
        .Method("OnPointerClick", Fn<&InputField::OnPointerClick>{})
        .Method("DeactivateInputField", Fn<&InputField::DeactivateInputField>{})
        .Method("OnDeselect", Fn<&InputField::OnDeselect>{})
        .Method("OnSubmit", Fn<&InputField::OnSubmit>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&InputField::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&InputField::CalculateLayoutInputVertical>{})
        .End();
}

} // namespace Core
