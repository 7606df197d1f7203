/*
 * Publishes the rich-text input field to scripts as one long registration chain over the control's
 * own member functions. Properties go through its getters and setters, so a script's assignment
 * runs the control's code and does not write a stored value directly. The focus, drag, pointer and
 * layout handlers are plain methods here, so a script that calls one runs the same function on the
 * field at once. No factory is given, so this class adds no way for scripts to make a field.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_Quill_InputField.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Event.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/QuillInputField.h"
#include "Engine/UI/QuillText.h"

namespace Core {

// Stays at -1 until a value is assigned. Bind hands it to ObjectClass together with the class name
// and the base name, so nothing should take it for a usable class number before Bind has run.
int32_t O_Quill_InputField::ID = -1;

namespace {

// The script class of the selectable control, named rather than referenced: the VM links the two classes
// once that class is registered.
constexpr const char* SELECTABLE = "Selectable";

} // namespace

// Describes the whole class in a single statement that must finish with End. Members of the
// selectable base are not repeated here, so scripts reach them only through the link to that
// class. A new member needs just one more entry in the chain, under a script name not yet used in
// it.
void O_Quill_InputField::Bind() {
    using namespace Binder;
    using Engine::QuillInputField;
    using F = QuillInputField;

    // Fn takes the member's address as a template argument, so each name must stand for exactly
    // one function: adding an overload to, say, OnDrag would stop this code compiling until the
    // entry picks one. A property with a single accessor is given no setter, as with "isFocused",
    // "multiLine", "wasCanceled" and the layout values. With two, the getter comes first. For
    // example, caretPosition = 3 calls set_caretPosition with 3, and the next read calls
    // get_caretPosition, which need not answer 3. "SetTextWithoutNotify" is a separate entry
    // because assigning "text" always goes through set_text.
    ObjectClass<QuillInputField>(NAME, SELECTABLE, ID)
        .Property("shouldHideMobileInput", Fn<&F::get_shouldHideMobileInput>{},
                  Fn<&F::set_shouldHideMobileInput>{})
        .Property("shouldHideSoftKeyboard", Fn<&F::get_shouldHideSoftKeyboard>{},
                  Fn<&F::set_shouldHideSoftKeyboard>{})
        .Property("text", Fn<&F::get_text>{}, Fn<&F::set_text>{})
        .Property("isFocused", Fn<&F::get_isFocused>{})
        .Property("caretBlinkRate", Fn<&F::get_caretBlinkRate>{}, Fn<&F::set_caretBlinkRate>{})
        .Property("caretWidth", Fn<&F::get_caretWidth>{}, Fn<&F::set_caretWidth>{})
        .Property("textViewport", Fn<&F::get_textViewport>{}, Fn<&F::set_textViewport>{})
        .Property("textComponent", Fn<&F::get_textComponent>{}, Fn<&F::set_textComponent>{})
        .Property("placeholder", Fn<&F::get_placeholder>{}, Fn<&F::set_placeholder>{})
        .Property("scrollSensitivity", Fn<&F::get_scrollSensitivity>{}, Fn<&F::set_scrollSensitivity>{})
        .Property("caretColor", Fn<&F::get_caretColor>{}, Fn<&F::set_caretColor>{})
        .Property("customCaretColor", Fn<&F::get_customCaretColor>{}, Fn<&F::set_customCaretColor>{})
        .Property("selectionColor", Fn<&F::get_selectionColor>{}, Fn<&F::set_selectionColor>{})
        .Property("pointSize", Fn<&F::get_pointSize>{}, Fn<&F::set_pointSize>{})
        .Property("characterLimit", Fn<&F::get_characterLimit>{}, Fn<&F::set_characterLimit>{})
        .Property("lineLimit", Fn<&F::get_lineLimit>{}, Fn<&F::set_lineLimit>{})
        .Property("onFocusSelectAll", Fn<&F::get_onFocusSelectAll>{}, Fn<&F::set_onFocusSelectAll>{})
        .Property("resetOnDeActivation", Fn<&F::get_resetOnDeActivation>{}, Fn<&F::set_resetOnDeActivation>{})
        .Property("restoreOriginalTextOnEscape", Fn<&F::get_restoreOriginalTextOnEscape>{},
                  Fn<&F::set_restoreOriginalTextOnEscape>{})
        .Property("isRichTextEditingAllowed", Fn<&F::get_isRichTextEditingAllowed>{},
                  Fn<&F::set_isRichTextEditingAllowed>{})
        .Property("readOnly", Fn<&F::get_readOnly>{}, Fn<&F::set_readOnly>{})
        .Property("richText", Fn<&F::get_richText>{}, Fn<&F::set_richText>{})
        .Property("multiLine", Fn<&F::get_multiLine>{})
        .Property("asteriskChar", Fn<&F::get_asteriskChar>{}, Fn<&F::set_asteriskChar>{})
        .Property("wasCanceled", Fn<&F::get_wasCanceled>{})
        .Property("caretPosition", Fn<&F::get_caretPosition>{}, Fn<&F::set_caretPosition>{})
        .Property("selectionAnchorPosition", Fn<&F::get_selectionAnchorPosition>{},
                  Fn<&F::set_selectionAnchorPosition>{})
        .Property("selectionFocusPosition", Fn<&F::get_selectionFocusPosition>{},
                  Fn<&F::set_selectionFocusPosition>{})
        .Property("stringPosition", Fn<&F::get_stringPosition>{}, Fn<&F::set_stringPosition>{})
        .Property("selectionStringAnchorPosition", Fn<&F::get_selectionStringAnchorPosition>{},
                  Fn<&F::set_selectionStringAnchorPosition>{})
        .Property("selectionStringFocusPosition", Fn<&F::get_selectionStringFocusPosition>{},
                  Fn<&F::set_selectionStringFocusPosition>{})
        .Property("minWidth", Fn<&F::get_minWidth>{})
        .Property("preferredWidth", Fn<&F::get_preferredWidth>{})
        .Property("flexibleWidth", Fn<&F::get_flexibleWidth>{})
        .Property("minHeight", Fn<&F::get_minHeight>{})
        .Property("preferredHeight", Fn<&F::get_preferredHeight>{})
        .Property("flexibleHeight", Fn<&F::get_flexibleHeight>{})
        .Property("layoutPriority", Fn<&F::get_layoutPriority>{})
        .Method("SetTextWithoutNotify", Fn<&F::SetTextWithoutNotify>{})
        .Method("MoveTextEnd", Fn<&F::MoveTextEnd>{})
        .Method("MoveTextStart", Fn<&F::MoveTextStart>{})
        .Method("MoveToEndOfLine", Fn<&F::MoveToEndOfLine>{})
        .Method("MoveToStartOfLine", Fn<&F::MoveToStartOfLine>{})
        .Method("OnBeginDrag", Fn<&F::OnBeginDrag>{})
        .Method("OnDrag", Fn<&F::OnDrag>{})
        .Method("OnEndDrag", Fn<&F::OnEndDrag>{})
        .Method("OnPointerDown", Fn<&F::OnPointerDown>{})
        .Method("ProcessEvent", Fn<&F::ProcessEvent>{})
        .Method("OnUpdateSelected", Fn<&F::OnUpdateSelected>{})
        .Method("OnScroll", Fn<&F::OnScroll>{})
        .Method("ForceLabelUpdate", Fn<&F::ForceLabelUpdate>{})
        .Method("Rebuild", Fn<&F::Rebuild>{})
        .Method("LayoutComplete", Fn<&F::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&F::GraphicUpdateComplete>{})
        .Method("ActivateInputField", Fn<&F::ActivateInputField>{})
        .Method("OnSelect", Fn<&F::OnSelect>{})
        .Method("OnPointerClick", Fn<&F::OnPointerClick>{})
        .Method("OnControlClick", Fn<&F::OnControlClick>{})
        .Method("ReleaseSelection", Fn<&F::ReleaseSelection>{})
        .Method("DeactivateInputField", Fn<&F::DeactivateInputField>{})
        .Method("OnDeselect", Fn<&F::OnDeselect>{})
        .Method("OnSubmit", Fn<&F::OnSubmit>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&F::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&F::CalculateLayoutInputVertical>{})
        .Method("SetGlobalPointSize", Fn<&F::SetGlobalPointSize>{})
        .End();
}

} // namespace Core
